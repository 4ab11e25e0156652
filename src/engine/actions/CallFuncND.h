#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Like CallFuncN, with an opaque data pointer passed along. The action does not own the
// data; whoever made it keeps it alive while the action can still run.
class CallFuncND : public ActionInstant {
public:
    // Autoreleased. An empty function makes an action that does nothing.
    static CallFuncND* create(std::function<void(Node*, void*)> callback, void* data);

    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;
    void update(float t) override;

protected:
    CallFuncND(std::function<void(Node*, void*)> callback, void* data);

private:
    std::function<void(Node*, void*)> m_callback;
    void* m_data;
};

} // namespace engine

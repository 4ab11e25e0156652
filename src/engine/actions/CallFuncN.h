#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Like CallFunc, with the action's target passed to the callback. The same safety holds:
// the target is alive for the whole call even if the callback removes it.
class CallFuncN : public ActionInstant {
public:
    // Autoreleased. An empty function makes an action that does nothing.
    static CallFuncN* create(std::function<void(Node*)> callback);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

protected:
    explicit CallFuncN(std::function<void(Node*)> callback);

private:
    std::function<void(Node*)> m_callback;
};

} // namespace engine

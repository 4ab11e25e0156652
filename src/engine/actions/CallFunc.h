#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once, at the moment the action is reached (in a sequence: right after
// the action before it ends, in the same frame). The callback may stop, remove or replace
// actions and nodes, its own target included: the target and the running action stay alive
// until the callback returns.
class CallFunc : public ActionInstant {
public:
    // Autoreleased. An empty function makes an action that does nothing.
    static CallFunc* create(std::function<void()> callback);

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

protected:
    explicit CallFunc(std::function<void()> callback);

private:
    std::function<void()> m_callback;
};

} // namespace engine

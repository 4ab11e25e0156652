#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once, at the moment the action is reached (in a sequence: right after
// the action before it ends, in the same frame), with the action's target. The callback
// may stop, remove or replace actions and nodes, its own target included: the target and
// the running action stay alive until the callback returns.
class CallFunc : public ActionInstant {
public:
    // Autoreleased. An empty function makes an action that does nothing.
    static CallFunc* create(std::function<void()> callback);
    static CallFunc* create(std::function<void(Node*)> callback);

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

protected:
    explicit CallFunc(std::function<void(Node*)> callback);

private:
    std::function<void(Node*)> m_callback;
};

// Under the names the game has always used: with the target (N), and with the target and
// an opaque data pointer (ND) that the action does not own; whoever made it keeps it
// alive while the action can still run.
struct CallFuncN {
    static CallFunc* create(std::function<void(Node*)> callback) {
        return CallFunc::create(std::move(callback));
    }
};
struct CallFuncND {
    static CallFunc* create(std::function<void(Node*, void*)> callback, void* data);
};

} // namespace engine

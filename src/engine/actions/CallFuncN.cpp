/*
 * Keeps a callback and calls it with the target on the first step; a reversed action makes the
 * same call.
 */
#include "engine/actions/CallFuncN.h"

#include <utility>

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    auto* action = new CallFuncN(std::move(callback));
    action->autorelease();
    return action;
}

CallFuncN::CallFuncN(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}

// The callback is copied, so values it captured are separate in each clone, while captured
// pointers are shared.
CallFuncN* CallFuncN::clone() const {
    return create(m_callback);
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float /*t*/) {
    if (m_callback) {
        m_callback(getTarget());
    }
}

} // namespace engine

/*
 * Stores each callback as one function taking the target, so a single update() serves them all;
 * callbacks of other shapes are wrapped in lambdas.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
    // Checked before wrapping: a lambda around an empty function would itself count as non-empty,
    // pass the test in update() and throw when called.
    if (!callback) {
        return create(std::function<void(Node*)>());
    }
    return create([callback = std::move(callback)](Node*) { callback(); });
}

CallFunc* CallFunc::create(std::function<void(Node*)> callback) {
    auto* action = new CallFunc(std::move(callback));
    action->autorelease();
    return action;
}

CallFunc::CallFunc(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}

CallFunc* CallFunc::clone() const {
    return create(m_callback);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float /*t*/) {
    if (m_callback) {
        m_callback(getTarget());
    }
}

CallFunc* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data) {
    if (!callback) {
        return CallFunc::create(std::function<void(Node*)>());
    }
    // Only the pointer is captured, so clones of the action share the same data.
    return CallFunc::create(
        [callback = std::move(callback), data](Node* node) { callback(node, data); });
}

} // namespace engine

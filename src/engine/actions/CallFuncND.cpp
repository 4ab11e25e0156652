/*
 * Keeps a callback and a raw pointer and passes both the target and that pointer on when the
 * action is reached.
 */
#include "engine/actions/CallFuncND.h"

#include <utility>

namespace engine {

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data) {
    auto* action = new CallFuncND(std::move(callback), data);
    action->autorelease();
    return action;
}

CallFuncND::CallFuncND(std::function<void(Node*, void*)> callback, void* data)
    : m_callback(std::move(callback)), m_data(data) {}

// The clone gets the same pointer, so the data must outlive the clones too.
CallFuncND* CallFuncND::clone() const {
    return create(m_callback, m_data);
}

CallFuncND* CallFuncND::reverse() const {
    return clone();
}

void CallFuncND::update(float /*t*/) {
    if (m_callback) {
        m_callback(getTarget(), m_data);
    }
}

} // namespace engine

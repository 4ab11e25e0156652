#include "engine/actions/CallFunc.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
    auto* action = new CallFunc(std::move(callback));
    action->autorelease();
    return action;
}

CallFunc::CallFunc(std::function<void()> callback) : m_callback(std::move(callback)) {}

CallFunc* CallFunc::clone() const {
    return create(m_callback);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float /*t*/) {
    if (m_callback) {
        m_callback();
    }
}

} // namespace engine

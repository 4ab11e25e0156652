/*
 * Runs an inner action on a power curve of its progress; a rate of 2 turns t = 0.5 into 0.25.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/EaseOut.h"

namespace engine {

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseIn(action, rate);
    ease->autorelease();
    return ease;
}

EaseIn::EaseIn(FiniteTimeAction* action, float rate) : ActionEase(action), m_rate(rate) {}

EaseIn* EaseIn::clone() const {
    return create(m_inner->clone(), m_rate);
}

// The rate is passed on as it is, since easing::rateOut() takes the reciprocal itself.
ActionEase* EaseIn::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseOut::create(inner, m_rate) : nullptr;
}

void EaseIn::update(float t) {
    updateInner(easing::rateIn(t, m_rate));
}

} // namespace engine

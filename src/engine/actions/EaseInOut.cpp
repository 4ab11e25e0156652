/*
 * Runs an inner action on a power curve split at the midpoint, with the same rate for both halves.
 */
#include "engine/actions/EaseInOut.h"

namespace engine {

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseInOut(action, rate);
    ease->autorelease();
    return ease;
}

EaseInOut::EaseInOut(FiniteTimeAction* action, float rate) : ActionEase(action), m_rate(rate) {}

EaseInOut* EaseInOut::clone() const {
    return create(m_inner->clone(), m_rate);
}

// The halves mirror each other, so the rate stays too: at rate 2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
EaseInOut* EaseInOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseInOut::create(inner, m_rate) : nullptr;
}

void EaseInOut::update(float t) {
    updateInner(easing::rateInOut(t, m_rate));
}

} // namespace engine

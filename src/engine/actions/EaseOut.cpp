/*
 * Runs an inner action on a root curve of its progress; a rate of 2 turns t = 0.5 into about
 * 0.707.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/EaseIn.h"

namespace engine {

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseOut(action, rate);
    ease->autorelease();
    return ease;
}

EaseOut::EaseOut(FiniteTimeAction* action, float rate) : ActionEase(action), m_rate(rate) {}

EaseOut* EaseOut::clone() const {
    return create(m_inner->clone(), m_rate);
}

// Passes m_rate itself, not 1 / m_rate: the inversion belongs to easing::rateOut(), and rateIn()
// uses the rate directly.
ActionEase* EaseOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseIn::create(inner, m_rate) : nullptr;
}

void EaseOut::update(float t) {
    updateInner(easing::rateOut(t, m_rate));
}

} // namespace engine

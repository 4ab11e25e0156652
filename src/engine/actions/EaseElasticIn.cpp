/*
 * Runs an inner action on the elastic-in curve, carrying one period through cloning and reversal.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(FiniteTimeAction* action, float period) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseElasticIn(action, period);
    ease->autorelease();
    return ease;
}

// A period <= 0 is stored as given; easing::elasticIn() swaps in the default at each update, so
// getPeriod() still returns the raw value.
EaseElasticIn::EaseElasticIn(FiniteTimeAction* action, float period)
    : ActionEase(action), m_period(period) {}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(m_inner->clone(), m_period);
}

ActionEase* EaseElasticIn::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseElasticOut::create(inner, m_period) : nullptr;
}

void EaseElasticIn::update(float t) {
    updateInner(easing::elasticIn(t, m_period));
}

} // namespace engine

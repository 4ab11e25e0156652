/*
 * Runs an inner action on the elastic curve that swings at both ends, keeping its period in clones
 * and reversals.
 */
#include "engine/actions/EaseElasticInOut.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(FiniteTimeAction* action, float period) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseElasticInOut(action, period);
    ease->autorelease();
    return ease;
}

EaseElasticInOut::EaseElasticInOut(FiniteTimeAction* action, float period)
    : ActionEase(action), m_period(period) {}

EaseElasticInOut* EaseElasticInOut::clone() const {
    return create(m_inner->clone(), m_period);
}

EaseElasticInOut* EaseElasticInOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseElasticInOut::create(inner, m_period) : nullptr;
}

// With a period of 0.3, t = 0.25 gives about -0.008 and t = 0.75 about 1.008, the symmetry that
// lets reverse() reuse this class.
void EaseElasticInOut::update(float t) {
    updateInner(easing::elasticInOut(t, m_period));
}

} // namespace engine

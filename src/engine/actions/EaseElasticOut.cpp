/*
 * Runs an inner action on the elastic-out curve and hands its period on unchanged to clones and to
 * the elastic-in reverse.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(FiniteTimeAction* action, float period) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseElasticOut(action, period);
    ease->autorelease();
    return ease;
}

EaseElasticOut::EaseElasticOut(FiniteTimeAction* action, float period)
    : ActionEase(action), m_period(period) {}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(m_inner->clone(), m_period);
}

ActionEase* EaseElasticOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseElasticIn::create(inner, m_period) : nullptr;
}

// With a period of 0.3, t = 0.5 gives 1.015625, so the inner action is driven slightly past its
// end.
void EaseElasticOut::update(float t) {
    updateInner(easing::elasticOut(t, m_period));
}

} // namespace engine

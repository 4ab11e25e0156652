/*
 * Feeds an inner action progress that rises past 1 and comes back to it, with the back-in easing
 * as its reverse.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"

namespace engine {

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseBackOut(action);
    ease->autorelease();
    return ease;
}

EaseBackOut::EaseBackOut(FiniteTimeAction* action) : ActionEase(action) {}

EaseBackOut* EaseBackOut::clone() const {
    return create(m_inner->clone());
}

ActionEase* EaseBackOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseBackIn::create(inner) : nullptr;
}

// At t = 0.5 the inner action already gets about 1.088, beyond its end value.
void EaseBackOut::update(float t) {
    updateInner(easing::backOut(t));
}

} // namespace engine

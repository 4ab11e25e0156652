/*
 * Runs an inner action on a bounce curve made of two half-size parts that meet at 0.5.
 */
#include "engine/actions/EaseBounceInOut.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseBounceInOut(action);
    ease->autorelease();
    return ease;
}

EaseBounceInOut::EaseBounceInOut(FiniteTimeAction* action) : ActionEase(action) {}

EaseBounceInOut* EaseBounceInOut::clone() const {
    return create(m_inner->clone());
}

// The two halves mirror each other (t = 0.25 gives about 0.117, t = 0.75 about 0.883), so
// reversing keeps the class.
EaseBounceInOut* EaseBounceInOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseBounceInOut::create(inner) : nullptr;
}

void EaseBounceInOut::update(float t) {
    updateInner(easing::bounceInOut(t));
}

} // namespace engine

/*
 * Runs an inner action on the bounce-out curve, whose progress touches 1 several times before the
 * end and falls back in between.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseBounceOut(action);
    ease->autorelease();
    return ease;
}

EaseBounceOut::EaseBounceOut(FiniteTimeAction* action) : ActionEase(action) {}

EaseBounceOut* EaseBounceOut::clone() const {
    return create(m_inner->clone());
}

ActionEase* EaseBounceOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseBounceIn::create(inner) : nullptr;
}

// At t = 0.5 the second arc applies and the inner action gets 0.765625, after first reaching 1
// near t = 0.364.
void EaseBounceOut::update(float t) {
    updateInner(easing::bounceOut(t));
}

} // namespace engine

/*
 * Runs an inner action on the bounce-in curve, which is computed as the bounce-out curve flipped
 * in both time and value.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseBounceIn(action);
    ease->autorelease();
    return ease;
}

EaseBounceIn::EaseBounceIn(FiniteTimeAction* action) : ActionEase(action) {}

EaseBounceIn* EaseBounceIn::clone() const {
    return create(m_inner->clone());
}

ActionEase* EaseBounceIn::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseBounceOut::create(inner) : nullptr;
}

// At t = 0.5 this passes on 1 - 0.765625 = 0.234375; the progress never leaves [0, 1].
void EaseBounceIn::update(float t) {
    updateInner(easing::bounceIn(t));
}

} // namespace engine

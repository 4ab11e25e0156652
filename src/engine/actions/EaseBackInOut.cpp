/*
 * Drives an inner action with progress that leaves [0, 1] near both ends.
 */
#include "engine/actions/EaseBackInOut.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseBackInOut(action);
    ease->autorelease();
    return ease;
}

EaseBackInOut::EaseBackInOut(FiniteTimeAction* action) : ActionEase(action) {}

EaseBackInOut* EaseBackInOut::clone() const {
    return create(m_inner->clone());
}

// Stays in the same class because the curve is its own mirror: t = 0.25 gives about -0.1 and t =
// 0.75 about 1.1.
EaseBackInOut* EaseBackInOut::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseBackInOut::create(inner) : nullptr;
}

void EaseBackInOut::update(float t) {
    updateInner(easing::backInOut(t));
}

} // namespace engine

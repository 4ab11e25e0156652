/*
 * Feeds an inner action progress bent by the back-in curve; clones and reversals wrap their own
 * copy of that action.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackIn* EaseBackIn::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new EaseBackIn(action);
    ease->autorelease();
    return ease;
}

EaseBackIn::EaseBackIn(FiniteTimeAction* action) : ActionEase(action) {}

EaseBackIn* EaseBackIn::clone() const {
    return create(m_inner->clone());
}

ActionEase* EaseBackIn::reverse() const {
    FiniteTimeAction* inner = reversedInner();
    return inner ? EaseBackOut::create(inner) : nullptr;
}

// Halfway through, t = 0.5 becomes about -0.088, so updateInner() has to cope with progress below
// 0.
void EaseBackIn::update(float t) {
    updateInner(easing::backIn(t));
}

} // namespace engine

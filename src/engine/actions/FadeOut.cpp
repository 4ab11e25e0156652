/*
 * Lowers the target's opacity as a pure function of progress, keeping no start value of its own.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

FadeOut::FadeOut(float duration) : ActionInterval(duration) {}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

// At t = 0.25 this sets 191; an overshooting t above 1 gives a negative value, which lerpByte()
// clamps to 0.
void FadeOut::update(float t) {
    getTarget()->setOpacity(lerpByte(255, 0, t));
}

} // namespace engine

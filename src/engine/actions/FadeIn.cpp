/*
 * Sets the target's opacity straight from progress, without reading the old value, so the duration
 * is all a clone or reverse needs.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

FadeIn::FadeIn(float duration) : ActionInterval(duration) {}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

// An overshooting t of 1.088 would give 277; lerpByte() clamps it to 255.
void FadeIn::update(float t) {
    getTarget()->setOpacity(lerpByte(0, 255, t));
}

} // namespace engine

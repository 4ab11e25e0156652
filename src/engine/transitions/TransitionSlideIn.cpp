/*
 * Places both scenes by one offset, the offscreen start of the incoming scene, which it shares
 * with TransitionMoveIn; the offset is fixed by the side and only its eased fraction changes from
 * frame to frame.
 */
#include "engine/transitions/TransitionSlideIn.h"

namespace engine {

TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* inScene, From from) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionSlideIn(duration, inScene, from);
    transition->autorelease();
    return transition;
}

const char* TransitionSlideIn::typeName() const {
    switch (m_from) {
    case From::Bottom:
        return "TransitionSlideInB";
    case From::Left:
        return "TransitionSlideInL";
    case From::Right:
        return "TransitionSlideInR";
    case From::Top:
        return "TransitionSlideInT";
    }
    return "TransitionSlideIn";
}

void TransitionSlideIn::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                               float p) {
    const Vec2 start = TransitionMoveIn::offscreen(m_from);
    const float e = easeOut(p);
    // The two offsets always differ by exactly start, so the scenes move as one sheet. With start
    // (480, 0) and p = 0.5, e is 0.75: out is (-360, 0) and in is (120, 0).
    const Vec2 out = start * -e;
    const Vec2 in = start * (1.f - e);
    drawScene(context, getOutScene(), windowToSurface, AffineTransform::translation(out.x, out.y));
    drawScene(context, getInScene(), windowToSurface, AffineTransform::translation(in.x, in.y));
}

} // namespace engine

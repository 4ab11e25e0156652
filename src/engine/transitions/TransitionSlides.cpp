/*
 * Moves whole scenes across the window by translation alone, which lets drawScene draw them as
 * they are instead of capturing a picture. Both transitions start from the same offset, one window
 * size towards the chosen side, and scale it by the eased progress. They differ in whether the
 * outgoing scene stays put or is pushed along.
 */
#include "engine/transitions/TransitionSlides.h"

namespace engine {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* inScene, From from) {
    return canStart(inScene) ? autoreleased(new TransitionMoveIn(duration, inScene, from))
                             : nullptr;
}

const char* TransitionMoveIn::typeName() const {
    switch (m_from) {
    case From::Bottom:
        return "TransitionMoveInB";
    case From::Left:
        return "TransitionMoveInL";
    case From::Right:
        return "TransitionMoveInR";
    case From::Top:
        return "TransitionMoveInT";
    }
    return "TransitionMoveIn";
}

// The y axis points up, so Bottom is the negative offset. The window size is read on each call
// rather than kept.
Vec2 TransitionMoveIn::offscreen(From from) {
    const Size win = windowRect().size;
    switch (from) {
    case From::Bottom:
        return {0.f, -win.height};
    case From::Left:
        return {-win.width, 0.f};
    case From::Right:
        return {win.width, 0.f};
    case From::Top:
        return {0.f, win.height};
    }
    return {};
}

void TransitionMoveIn::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                              float p) {
    drawScene(context, getOutScene(), windowToSurface);
    // What is left of the offset: coming from the right on a 1000-point window, p = 0.5 eases to
    // 0.75 and the scene stands 250 points from its place.
    const Vec2 start = offscreen(m_from) * (1.f - easeOut(p));
    drawScene(context, getInScene(), windowToSurface,
              AffineTransform::translation(start.x, start.y));
}

TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* inScene, From from) {
    return canStart(inScene) ? autoreleased(new TransitionSlideIn(duration, inScene, from))
                             : nullptr;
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
    // The two offsets differ by one whole start offset, so the scenes stay edge to edge: with 1000
    // points from the right and e = 0.75, out is -750 and in is 250.
    const Vec2 out = start * -e;
    const Vec2 in = start * (1.f - e);
    drawScene(context, getOutScene(), windowToSurface, AffineTransform::translation(out.x, out.y));
    drawScene(context, getInScene(), windowToSurface, AffineTransform::translation(in.x, in.y));
}

} // namespace engine

/*
 * Eased progress e sets both scales, 1 - e for the outgoing scene and e for the incoming one,
 * which is drawn second and so lies on top.
 */
#include "engine/transitions/TransitionShrinkGrow.h"

namespace engine {

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* inScene) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionShrinkGrow(duration, inScene);
    transition->autorelease();
    return transition;
}

void TransitionShrinkGrow::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                  float p) {
    const Rect win = windowRect();
    // At p = 0.5, e is 1 - 0.5 * 0.5 = 0.75: the outgoing scene is down to a quarter.
    const float e = easeOut(p);
    if (e < 1.f) {
        drawScene(context, getOutScene(), windowToSurface,
                  about({win.size.width * 2.f / 3.f, win.midY()}, 1.f - e));
    }
    // Near the end e can round to 1 while p is still below it.
    if (e >= 1.f) {
        drawScene(context, getInScene(), windowToSurface);
    } else if (e > 0.f) {
        drawScene(context, getInScene(), windowToSurface,
                  about({win.size.width / 3.f, win.midY()}, e));
    }
}

} // namespace engine

/*
 * Places one scene at a time with a scale about the window's centre followed by a jump, both
 * worked out afresh from progress, so no state is kept between draws.
 */
#include "engine/transitions/TransitionJumpZoom.h"

#include <algorithm>

namespace engine {

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* inScene) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionJumpZoom(duration, inScene);
    transition->autorelease();
    return transition;
}

void TransitionJumpZoom::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                float p) {
    const Rect win = windowRect();
    const Vec2 centre{win.midX(), win.midY()};
    // A jump of a window's width, a quarter of that high at its top.
    const auto jump = [&](float u, float fromX, float toX) {
        // The factor 4u(1 - u) is 0 at both ends and 1 at u = 0.5, so the scene leaves and lands
        // at its normal height.
        const float height = win.size.width / 4.f;
        return AffineTransform::translation(fromX + (toX - fromX) * u,
                                            4.f * height * u * (1.f - u));
    };
    const float q = std::clamp(p * 4.f, 0.f, 4.f); // quarters gone
    if (q < 2.f) {
        const float shrink = std::min(q, 1.f);
        // The rightmost transform applies first, so the scale does not shrink the jump. At p =
        // 0.375, q is 1.5: the scene is at half size, half a window to the left and at the top of
        // its arc.
        const AffineTransform place =
            jump(std::max(q - 1.f, 0.f), 0.f, -win.size.width) * about(centre, 1.f - 0.5f * shrink);
        drawScene(context, getOutScene(), windowToSurface, place);
        return;
    }
    const float grow = std::max(q - 3.f, 0.f);
    const AffineTransform place =
        jump(std::min(q - 2.f, 1.f), win.size.width, 0.f) * about(centre, 0.5f + 0.5f * grow);
    drawScene(context, getInScene(), windowToSurface, place);
}

} // namespace engine

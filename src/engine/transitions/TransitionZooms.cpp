/*
 * Turns a transition's progress p into placements for the outgoing and incoming scenes. Each
 * create asks canStart before it allocates anything; each drawAt then works from p and the window
 * rectangle alone and hands drawScene a scale, shift or turn. No state is kept between frames, so
 * a frame depends on nothing drawn before it. At both ends of p the scene shown comes out at full
 * size and in place.
 */
#include "engine/transitions/TransitionZooms.h"

#include <algorithm>

namespace engine {

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* inScene) {
    return canStart(inScene) ? autoreleased(new TransitionJumpZoom(duration, inScene)) : nullptr;
}

void TransitionJumpZoom::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                float p) {
    const Rect win = windowRect();
    const Vec2 centre{win.midX(), win.midY()};
    // A jump of a window's width, a quarter of that high at its top.
    const auto jump = [&](float u, float fromX, float toX) {
        // The parabola 4 * height * u * (1 - u) is zero at u = 0 and u = 1 and peaks at height
        // when u = 0.5.
        const float height = win.size.width / 4.f;
        return AffineTransform::translation(fromX + (toX - fromX) * u,
                                            4.f * height * u * (1.f - u));
    };
    const float q = std::clamp(p * 4.f, 0.f, 4.f); // quarters gone
    if (q < 2.f) {
        // Quarter one shrinks, quarter two jumps. For p = 0.375, q is 1.5: the scale has stopped
        // at 0.5 and u = 0.5, which in a window 800 wide shifts the scene by -400 and 200 up its
        // arc.
        const float shrink = std::min(q, 1.f);
        const AffineTransform place =
            jump(std::max(q - 1.f, 0.f), 0.f, -win.size.width) * about(centre, 1.f - 0.5f * shrink);
        drawScene(context, getOutScene(), windowToSurface, place);
        return;
    }
    // Mirrors the first half: grow stays 0 until the jump has landed at q = 3. At q = 3.5 the
    // shift is 0 and the scale 0.75.
    const float grow = std::max(q - 3.f, 0.f);
    const AffineTransform place =
        jump(std::min(q - 2.f, 1.f), win.size.width, 0.f) * about(centre, 0.5f + 0.5f * grow);
    drawScene(context, getInScene(), windowToSurface, place);
}

namespace {
// In degrees: 720 is two full turns.
constexpr float kTurns = 720.f;
} // namespace

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* inScene) {
    return canStart(inScene) ? autoreleased(new TransitionRotoZoom(duration, inScene)) : nullptr;
}

void TransitionRotoZoom::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                float p) {
    const Rect win = windowRect();
    const Vec2 centre{win.midX(), win.midY()};
    const bool first = p < 0.5f;
    // How much of the scene is left: 1 at both ends, nothing at the middle.
    const float size = first ? 1.f - p * 2.f : p * 2.f - 1.f;
    // True at p = 0.5, where the frame shows neither scene.
    if (size <= 0.f) {
        return;
    }
    // Turned by what is still to go (or has gone), so it rests unturned at both ends.
    const float degrees = kTurns * (1.f - size);
    // Also catches p outside 0..1, which would otherwise enlarge the scene.
    if (size >= 1.f) {
        drawScene(context, first ? getOutScene() : getInScene(), windowToSurface);
        return;
    }
    // At p = 0.25 the outgoing scene has size 0.5 and is turned by 360 degrees. Past the middle
    // the angle runs from 720 back down to 0.
    drawScene(context, first ? getOutScene() : getInScene(), windowToSurface,
              about(centre, size, degrees));
}

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* inScene) {
    return canStart(inScene) ? autoreleased(new TransitionShrinkGrow(duration, inScene)) : nullptr;
}

void TransitionShrinkGrow::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                  float p) {
    const Rect win = windowRect();
    const float e = easeOut(p);
    // Drawn first, so that the incoming scene covers it where they overlap. At e = 0.25 this one
    // is at 0.75 of its size and the incoming one at 0.25.
    if (e < 1.f) {
        drawScene(context, getOutScene(), windowToSurface,
                  about({win.size.width * 2.f / 3.f, win.midY()}, 1.f - e));
    }
    if (e >= 1.f) {
        drawScene(context, getInScene(), windowToSurface);
    } else if (e > 0.f) {
        drawScene(context, getInScene(), windowToSurface,
                  about({win.size.width / 3.f, win.midY()}, e));
    }
}

} // namespace engine

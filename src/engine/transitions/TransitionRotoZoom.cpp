#include "engine/transitions/TransitionRotoZoom.h"

namespace engine {

namespace {
constexpr float kTurns = 720.f;
} // namespace

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* inScene) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionRotoZoom(duration, inScene);
    transition->autorelease();
    return transition;
}

void TransitionRotoZoom::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                float p) {
    const Rect win = windowRect();
    const Vec2 centre{win.midX(), win.midY()};
    const bool first = p < 0.5f;
    // How much of the scene is left: 1 at both ends, nothing at the middle.
    const float size = first ? 1.f - p * 2.f : p * 2.f - 1.f;
    if (size <= 0.f) {
        return;
    }
    // Turned by what is still to go (or has gone), so it rests unturned at both ends.
    const float degrees = kTurns * (1.f - size);
    if (size >= 1.f) {
        drawScene(context, first ? getOutScene() : getInScene(), windowToSurface);
        return;
    }
    drawScene(context, first ? getOutScene() : getInScene(), windowToSurface,
              about(centre, size, degrees));
}

} // namespace engine

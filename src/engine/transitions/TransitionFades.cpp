/*
 * Draws two fades purely from the progress p. One shows a single scene at a time under a covering
 * colour; the other draws the outgoing scene and lays a captured picture of the incoming one over
 * it.
 */
#include "engine/transitions/TransitionFades.h"

#include "engine/display/DrawContext.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* inScene, Color3B color) {
    return canStart(inScene) ? autoreleased(new TransitionFade(duration, inScene, color)) : nullptr;
}

void TransitionFade::drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) {
    const bool first = p < 0.5f;
    drawScene(context, first ? getOutScene() : getInScene(), windowToSurface);
    // Opaque at the middle, clear at both ends.
    const float cover = first ? p * 2.f : 2.f - p * 2.f;
    // At p = 0.25 and again at p = 0.75 the cover is 0.5, which rounds to alpha 128. p has to stay
    // within 0 to 1 for the result to fit a byte.
    const auto alpha = static_cast<std::uint8_t>(std::lround(cover * 255.f));
    if (alpha > 0) {
        context.fillRect(windowToSurface.apply(windowRect()),
                         Color4B{m_color.r, m_color.g, m_color.b, alpha});
    }
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* inScene) {
    return canStart(inScene) ? autoreleased(new TransitionCrossFade(duration, inScene)) : nullptr;
}

void TransitionCrossFade::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                 float p) {
    drawScene(context, getOutScene(), windowToSurface);
    Scene* in = getInScene();
    const auto alpha = static_cast<std::uint8_t>(std::lround(p * 255.f));
    // Still invisible, so the cost of capturing the scene is spared.
    if (alpha == 0) {
        return;
    }
    // The incoming scene as one picture: fading its sprites one by one would show them
    // through each other.
    const AffineTransform inToSurface = windowToSurface * in->nodeToParentTransform();
    const int picture = captureScene(context, in, inToSurface);
    // Without a picture this frame shows just the outgoing scene.
    if (picture == DrawContext::kNoPicture) {
        return;
    }
    // The scene's own rectangle, placed by the same transform it was captured with, so the picture
    // lands where the scene would be drawn.
    const Rect area{0.f, 0.f, in->getContentSize().width, in->getContentSize().height};
    context.drawPicture(picture, area, inToSurface.apply(area), Color4B{255, 255, 255, alpha});
}

} // namespace engine

/*
 * Draws the outgoing scene in full, then captures the incoming one as a picture and draws that on
 * top with an alpha that follows progress.
 */
#include "engine/transitions/TransitionCrossFade.h"

#include "engine/render/DrawContext.h"

#include <cmath>

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* inScene) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionCrossFade(duration, inScene);
    transition->autorelease();
    return transition;
}

void TransitionCrossFade::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                 float p) {
    drawScene(context, getOutScene(), windowToSurface);
    Scene* in = getInScene();
    const auto alpha = static_cast<std::uint8_t>(std::lround(p * 255.f));
    // Progress below about 0.002 rounds to alpha 0, which saves the capture; p = 0.5 gives 128.
    if (alpha == 0) {
        return;
    }
    // The incoming scene as one picture: fading its sprites one by one would show them
    // through each other.
    const AffineTransform inToSurface = windowToSurface * in->nodeToParentTransform();
    const int picture = captureScene(context, in, inToSurface);
    if (picture == DrawContext::kNoPicture) {
        return;
    }
    // The area is in the incoming scene's own coordinates, because inToSurface already includes
    // that scene's node transform.
    const Rect area{0.f, 0.f, in->getContentSize().width, in->getContentSize().height};
    context.drawPicture(picture, area, inToSurface.apply(area), Color4B{255, 255, 255, alpha});
}

} // namespace engine

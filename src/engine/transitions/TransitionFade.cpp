/*
 * Draws one scene at a time under a rectangle of the chosen colour, changing scenes at p = 0.5,
 * when the colour is opaque and hides the switch.
 */
#include "engine/transitions/TransitionFade.h"

#include "engine/render/DrawContext.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* inScene, Color3B color) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionFade(duration, inScene, color);
    transition->autorelease();
    return transition;
}

void TransitionFade::drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) {
    const bool first = p < 0.5f;
    drawScene(context, first ? getOutScene() : getInScene(), windowToSurface);
    // Opaque at the middle, clear at both ends.
    const float cover = first ? p * 2.f : 2.f - p * 2.f;
    // At p = 0.25 and again at p = 0.75 the cover is 0.5, which rounds to alpha 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(cover * 255.f));
    if (alpha > 0) {
        context.fillRect(windowToSurface.apply(windowRect()),
                         Color4B{m_color.r, m_color.g, m_color.b, alpha});
    }
}

} // namespace engine

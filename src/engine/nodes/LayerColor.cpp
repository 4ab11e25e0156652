/*
 * Builds colour-filled layers on top of Layer, splitting the given colour into node colour and
 * opacity and joining them again on reading.
 */
#include "engine/nodes/LayerColor.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    layer->autorelease();
    // Replaces Layer's centred anchor, so scaling and rotation pivot on the bottom-left corner.
    layer->setAnchorPoint({0.f, 0.f});
    layer->setColor(Color3B{color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

Color4B LayerColor::getColor4B() const {
    const Color3B& c = getColor();
    return {c.r, c.g, c.b, getOpacity()};
}

} // namespace engine

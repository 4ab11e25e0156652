/*
 * Builds colour layers and hands position and action calls straight to the engine's nodes. Both
 * layerAdd overloads end up in the first, which creates the layer and attaches it to the parent
 * before returning it, so callers need not add it themselves.
 */
#include "toolkit/QelLayer.h"

#include "engine/actions/Action.h"
#include "engine/nodes/LayerColor.h"

engine::LayerColor* QelLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g,
                                       std::uint8_t b, std::uint8_t a) {
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B{r, g, b, a});
    // The parent is used without a null check, so it must exist.
    parent->addChild(layer, 0);
    return layer;
}

engine::LayerColor* QelLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g,
                                       std::uint8_t b, std::uint8_t a, float width, float height) {
    engine::LayerColor* layer = layerAdd(parent, r, g, b, a);
    // Replaces the size the layer was created with.
    layer->setContentSize(engine::Size(width, height));
    return layer;
}

void QelLayer::applyPosition(engine::Node* layer, float x, float y) {
    layer->setPosition(x, y);
}

engine::Action* QelLayer::applyAction(engine::Node* layer, engine::Action* action) {
    return layer->runAction(action);
}

float QelLayer::fetchPositionX(const engine::Node* layer) {
    return layer->getPositionX();
}

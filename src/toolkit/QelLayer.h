#pragma once

#include <cstdint>

namespace engine {
class Action;
class LayerColor;
class Node;
} // namespace engine

// Colour layers. Fully transparent sized layers serve the screens as slide-in panels.
class QelLayer {
public:
    // Window-sized, filled with (r, g, b) at opacity a (each 0..255), added at z-order 0.
    static engine::LayerColor* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g,
                                        std::uint8_t b, std::uint8_t a);
    // The same, width by height points.
    static engine::LayerColor* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g,
                                        std::uint8_t b, std::uint8_t a, float width, float height);
    // Bottom-left corner at (x, y).
    static void applyPosition(engine::Node* layer, float x, float y);
    static engine::Action* applyAction(engine::Node* layer, engine::Action* action);
    static float fetchPositionX(const engine::Node* layer);
};

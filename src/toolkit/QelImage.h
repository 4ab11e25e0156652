#pragma once

#include <string>

namespace engine {
class Action;
class Node;
class Sprite;
} // namespace engine

// Sprites. Factories return a sprite owned by its parent (or autoreleased when it has
// none); a missing image gives an empty sprite and one warning from the engine. The
// setters and getters take the sprite first and change nothing else.
class QelImage {
public:
    // Made from the file, placed at (x, y), added to the parent at z-order 0; no scaling.
    static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file, float x,
                                    float y);
    // The same, left at the origin.
    static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file);
    // Not added anywhere.
    static engine::Sprite* imageAdd(const std::string& file);

    // New picture from the texture cache; position, scale, rotation, anchor and the
    // displayed rectangle stay. A missing file leaves the old picture (the cache warns).
    static void imageChange(engine::Sprite* sprite, const std::string& file);

    static void applyPosition(engine::Node* sprite, float x, float y);
    static void applyScale(engine::Node* sprite, float s);
    static void applyScaleX(engine::Node* sprite, float s);
    static void applyScaleY(engine::Node* sprite, float s);
    static void applyRotation(engine::Node* sprite, float degrees);
    static void applyAnchorPoint(engine::Node* sprite, float ax, float ay);
    // Visible exactly when `hidden` is false.
    static void applyHidden(engine::Node* sprite, bool hidden);
    // Opacity = alpha truncated to a byte (0..255; values outside are clamped).
    static void applyAlpha(engine::Node* sprite, float alpha);
    // Runs the action on the sprite and returns it.
    static engine::Action* applyAction(engine::Node* sprite, engine::Action* action);

    static float fetchPositionX(const engine::Node* sprite);
    static float fetchPositionY(const engine::Node* sprite);
    static float fetchRotation(const engine::Node* sprite);
    static float fetchScaleY(const engine::Node* sprite);
};

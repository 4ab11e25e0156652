#pragma once

#include "RenderFixture.h"

namespace engine {
class LayerColor;
class Menu;
class MenuItemImage;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
} // namespace engine

namespace salon::render_test {

// One scene that exercises everything the renderer must get right, each element large
// enough that getting it wrong changes the downscaled frame well past the tolerance.
struct FixtureScene {
    engine::Scene* scene = nullptr;
    engine::Sprite* rotated = nullptr;        // rotated 30 degrees, scaled (5, 3)
    engine::Sprite* parent = nullptr;         // white, with a blue child below and a red above
    engine::Sprite* below = nullptr;          // z -1
    engine::Sprite* above = nullptr;          // z 1
    engine::Sprite* tinted = nullptr;         // white tinted orange
    engine::Sprite* faded = nullptr;          // white at opacity 96
    engine::Node* hidden = nullptr;           // hidden, holding a large red sprite
    engine::Sprite* flipped = nullptr;        // a sub-rect of the texture, flipped on x
    engine::LayerColor* glass = nullptr;      // green colour layer at half opacity
    engine::Menu* menu = nullptr;             // at opacity 128, one image item
    engine::ParticleSystem* sparks = nullptr; // additive blend, deterministic particles
};

// Builds the scene (and its textures and the menu item's image file) and runs it, then
// lets the particles move for a fixed number of frames.
FixtureScene buildFixtureScene(RenderFixture& fixture);

} // namespace salon::render_test

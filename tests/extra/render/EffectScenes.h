#pragma once

#include "RenderFixture.h"

#include <string>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

namespace salon::render_test {

// Two still scenes unlike each other and without any symmetry, so a transition's
// direction, turn, order or share of each shows in the downscaled frame: the old one
// dark blue with a quartered card upper left and a bar, the new one orange with a card
// lower right and a different bar.
engine::Scene* buildOldScene(RenderFixture& fixture);
engine::Scene* buildNewScene(RenderFixture& fixture);

// A scene for grid effects: a striped backdrop and, at the centre, a 320 by 400 card
// of four coloured quarters with a transparent margin (so the blending of the effect's
// picture shows), which the effects run on.
struct GridStage {
    engine::Scene* scene = nullptr;
    engine::Sprite* card = nullptr;
};
GridStage buildGridStage(RenderFixture& fixture);

// "NN-Name" for reference files.
std::string numbered(int n, const std::string& name);

} // namespace salon::render_test

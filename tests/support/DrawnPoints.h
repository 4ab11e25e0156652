#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace salon::test {

// Where a sprite's picture is drawn: its texels of alpha 128 or more.
bool drawnTexel(const engine::Texture2D& t, int u, int v);
// Texel (u, v) of a sprite's texture (top row first) to the window point of its centre.
engine::Vec2 texelWindowPoint(const engine::Sprite& s, int u, int v);
// Five window points well inside the sprite's drawn picture, where a player would touch
// it: the solid texels (drawn, and so is every texel within 2 of them) nearest the centre
// of the drawn area's bounds and the four points a fifth of the way in from its corners.
// Empty for a sprite that draws nothing.
std::vector<engine::Vec2> drawnTapPoints(const engine::Sprite& s);

} // namespace salon::test

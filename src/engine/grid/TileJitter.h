#pragma once

#include "engine/core/Random.h"
#include "engine/grid/TiledGrid3D.h"

namespace engine {

// A tile with each corner moved by a random whole number of points within `range` on x
// and y (and z with `depth`): the shaking and the shattering tiles share it.
struct TileJitter {
    static Quad3 shaken(const Quad3& rest, Random& random, int range, bool depth);
};

} // namespace engine

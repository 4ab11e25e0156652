#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// A triangle corner of a frame's drawing: where it lands (target pixels, y down), its
// colour (multiplied with what it samples) and where it samples its picture (0..1 across
// the picture's width and height).
struct DrawVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

} // namespace engine

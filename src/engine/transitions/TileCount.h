#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// How the tiled transitions cut the window: twelve tiles across and as many down as
// keep them square.
struct TileCount {
    static constexpr int kAcross = 12;
    static Size forWindow();
};

} // namespace engine

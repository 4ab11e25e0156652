#pragma once

#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {

// Corners handed to the renderer stay finite and within a sane distance of any surface:
// an effect driven by wild numbers must not make the rasteriser walk billions of pixels.
struct MeshLimits {
    static constexpr float kFar = 1.0e5f;

    static bool usable(const Vec2& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kFar &&
               std::fabs(p.y) < kFar;
    }
};

} // namespace engine

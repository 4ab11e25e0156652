#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine::headless {

// Scripts name points on the game's 768 by 1024 design screen. The game places a design
// point (X, Y) at window point (W / 768 * X, H / 1024 * Y), W by H being the window size
// the director reports, so a scripted touch lands on what the game drew there.
inline constexpr float kDesignWidth = 768.f;
inline constexpr float kDesignHeight = 1024.f;

// Points past the float range (a far touch on a large window) stay at its edge.
constexpr Vec2 designToWindow(double x, double y, const Size& windowSize) {
    constexpr double kMax = std::numeric_limits<float>::max();
    return {static_cast<float>(std::clamp(windowSize.width / kDesignWidth * x, -kMax, kMax)),
            static_cast<float>(std::clamp(windowSize.height / kDesignHeight * y, -kMax, kMax))};
}

} // namespace engine::headless

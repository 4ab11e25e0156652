#pragma once

#include "engine/core/Geometry.h"

namespace engine::headless {

// Scripts name points on the game's 768 by 1024 design screen. The game places a design
// point (X, Y) at window point (W / 768 * X, H / 1024 * Y), W by H being the window size
// the director reports, so a scripted touch lands on what the game drew there.
inline constexpr float kDesignWidth = 768.f;
inline constexpr float kDesignHeight = 1024.f;

constexpr Vec2 designToWindow(double x, double y, const Size& windowSize) {
    return {static_cast<float>(windowSize.width / kDesignWidth * x),
            static_cast<float>(windowSize.height / kDesignHeight * y)};
}

} // namespace engine::headless

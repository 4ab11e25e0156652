#pragma once

#include "engine/core/Geometry.h"

#include <array>

// Where a thumbnail tap's sparkle goes: one or two particle systems, or (no file) the
// scene's completion burst.
struct ItemSparkle {
    const char* particle = nullptr;
    std::array<engine::Vec2, 2> at{}; // design points
    int count = 0;                    // how many of `at` are used
    float liftPx = 0.f;               // window pixels added to the scaled y
};

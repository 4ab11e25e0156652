#pragma once

#include "engine/core/Geometry.h"

#include <array>

// The six hair dyes, by colour number; number 1 is the girl's own dark brown.
namespace hair_colours {

inline constexpr int kCount = 6;
inline constexpr int kStartColour = 1;

inline constexpr std::array<engine::Color3B, kCount> kTable{{
    {226, 181, 43},
    {48, 41, 0},
    {81, 81, 135},
    {84, 22, 37},
    {0, 0, 0},
    {254, 209, 0},
}};

constexpr bool isColour(int color_no) {
    return color_no >= 0 && color_no < kCount;
}

} // namespace hair_colours

#pragma once

#include "engine/core/Geometry.h"

#include <array>

// Where the 124 strands of the salon girl's hair grow: their roots on six arcs around
// the crown, outermost first, in design points of the 768 by 1024 screen. The model is
// the same for all four girls; only the face under it changes.
namespace hair_layout {

inline constexpr int kStrandCount = 124;
// The last index bounds every loop over all strands.
inline constexpr int kLastStrand = kStrandCount - 1;

// One arc of roots: strands first..last.
struct Arc {
    int first;
    int last;
};
inline constexpr std::array<Arc, 6> kArcs{
    {{0, 35}, {36, 68}, {69, 93}, {94, 106}, {107, 115}, {116, 123}}};

// The three bands that depth changes address: back, middle and front.
inline constexpr Arc kBackBand{0, 68};
inline constexpr Arc kMiddleBand{69, 106};
inline constexpr Arc kFrontBand{107, 123};

// Strands from this index on start shorter (0.8 of full length).
inline constexpr int kFirstShortStrand = 68;
inline constexpr float kShortStart = 0.8f;

// Root of every strand, design points, by strand index.
extern const std::array<engine::Vec2, kStrandCount> kRoots;

} // namespace hair_layout

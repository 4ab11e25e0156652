#pragma once

struct HairStrand;

// How long a strand is, in the absolute scale of its long piece: what a cut leaves and
// how the oil grows it back.
namespace strand_length {

// Cut at distance r (window points from the root to the blade, truncated): the strands
// only ever get shorter. Each band of 30 points leaves one length, and only a strand at
// least as long as the band's bound is cut; r = 0, the multiples of 30 up to 390, 410 and
// 430 fall between bands. Returns the new length (`length` itself when nothing is cut).
float cut(int r, float length);

// One step of the oil: a strand shorter than the limit of 1.5 times H / 1024 (`sy`)
// shows again without its stub and grows by 0.1. Returns whether it grew.
bool grow(HairStrand& strand, float sy);

inline constexpr float kGrowthStep = 0.1f;
inline constexpr float kGrowthLimit = 1.5f; // times H / 1024

} // namespace strand_length

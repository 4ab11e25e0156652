#pragma once

#include <cstdint>

namespace engine::headless {

// The runner's virtual clock: exact frames of 1/60 s.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

// Whole frames that cover `seconds` (rounded up, so any positive wait advances at least
// one frame). A product that is a whole number up to binary noise (0.1 * 60 =
// 6.000000000000001) counts as that number, not the next. `seconds` must be finite and
// not negative.
std::uint64_t framesForSeconds(double seconds);

} // namespace engine::headless

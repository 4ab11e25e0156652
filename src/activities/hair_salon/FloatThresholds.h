#pragma once

// Lengths and angles of the hair are floats that grow and shrink in steps of 0.1 and
// 11.25; a threshold such as 0.7 must hold for a length that became 0.7f, whatever
// rounding the steps left. Every such comparison goes through these, with float
// constants and one small tolerance, far below the smallest step.
namespace float_thresholds {

inline constexpr float kTolerance = 1e-4f;

constexpr bool atLeast(float value, float bound) {
    return value >= bound - kTolerance;
}
constexpr bool atMost(float value, float bound) {
    return value <= bound + kTolerance;
}
constexpr bool above(float value, float bound) {
    return value > bound + kTolerance;
}
constexpr bool below(float value, float bound) {
    return value < bound - kTolerance;
}

} // namespace float_thresholds

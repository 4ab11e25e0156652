#pragma once

#include "engine/core/Geometry.h"

#include <cmath>
#include <cstdint>

namespace engine {

// Blends from a (t = 0) to b (t = 1). Written as a weighted sum rather than a + (b - a) t
// so that t = 1 yields b bit for bit: actions must land exactly on their targets.
inline float lerp(float a, float b, float t) {
    return a * (1.f - t) + b * t;
}

inline Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// Rounded and clamped to a byte, so eased curves that overshoot cannot wrap around.
inline std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float v = std::round(lerp(static_cast<float>(a), static_cast<float>(b), t));
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 255.f));
}

inline Color3B lerp(const Color3B& a, const Color3B& b, float t) {
    return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t)};
}

} // namespace engine

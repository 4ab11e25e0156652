#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <cstdint>

namespace engine {

// Small helpers the grid effects share.
struct GridMath {
    static constexpr float kPi = 3.14159265358979f;

    // The angle of a wave that runs `waves` times over an effect, at progress t.
    static float wavePhase(float t, unsigned waves) {
        return t * kPi * 2.f * static_cast<float>(waves);
    }
    // A whole number from -range to range, as a float; 0 for a range of 0 or less.
    static float jitter(Random& random, int range) {
        if (range <= 0) {
            return 0.f;
        }
        const std::uint64_t span = 2 * static_cast<std::uint64_t>(range) + 1;
        return static_cast<float>(static_cast<std::int64_t>(random.uniform32() % span) - range);
    }
    static Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

} // namespace engine

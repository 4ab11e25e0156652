#pragma once

namespace engine {

// A point of a grid effect: x and y in the node's own points, z towards the viewer.
struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr bool operator==(const Vec3&) const = default;
};

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// One live particle. `pos` is its offset, in the system's own units, from `origin`, the
// point it was emitted at; what `origin` means depends on the system's position type.
struct Particle {
    Vec2 pos;
    Vec2 origin;
    Color4F color;
    Color4F deltaColor; // per second
    float size = 0.f;   // diameter in points
    float deltaSize = 0.f;
    float rotation = 0.f; // degrees, clockwise
    float deltaRotation = 0.f;
    float timeToLive = 0.f; // seconds

    // Gravity emitter: velocity and the accelerations along and across the line to the
    // origin. Radius emitter: `angle` and `degreesPerSecond` are in radians.
    Vec2 dir;
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;
    float angle = 0.f;
    float degreesPerSecond = 0.f;
    float radius = 0.f;
    float deltaRadius = 0.f;
};

} // namespace engine

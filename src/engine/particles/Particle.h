#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// A copy of one live particle, for code that wants a particle as one value (the emitter
// keeps them as parallel arrays). `pos` is the offset, in the system's own units, from
// `origin`, the point it was emitted at; what `origin` means depends on the position type.
struct Particle {
    Vec2 pos;
    Vec2 origin;
    Color4F color;        // components may stray just outside 0..1 in a particle's last frame
    float size = 0.f;     // diameter in points
    float rotation = 0.f; // degrees, clockwise
    float timeToLive = 0.f;
    // Gravity emitter: the velocity. Radius emitter: angle (radians) and radius.
    Vec2 dir;
    float angle = 0.f;
    float radius = 0.f;
};

} // namespace engine

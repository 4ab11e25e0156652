#pragma once

#include "engine/particles/Particle.h"

#include <cstddef>
#include <vector>

namespace engine {

// Particles are updated in blocks of this many; arrays are padded to a whole block.
inline constexpr std::size_t kParticleLanes = 8;

// Live particles as parallel arrays: index i of every array is particle i, for i below
// `count`. Kept this way so one update runs through each quantity in a straight line.
// The arrays are longer than the capacity (padding to a whole block); slots from `count`
// on hold nothing meaningful.
struct ParticleArrays {
    std::size_t count = 0;

    std::vector<float> x, y;             // offset from the emission origin
    std::vector<float> originX, originY; // where it was emitted
    std::vector<float> r, g, b, a;
    std::vector<float> dr, dg, db, da; // colour change per second
    std::vector<float> size, deltaSize;
    std::vector<float> rotation, deltaRotation; // degrees, clockwise
    std::vector<float> timeToLive;
    // Gravity emitter: velocity (u0, u1), radial (u2) and tangential (u3) acceleration.
    // Radius emitter: angle (u0, radians), angular speed (u1), radius (u2), its rate (u3).
    std::vector<float> u0, u1, u2, u3;

    // Room for `n` particles; those beyond it are dropped.
    void resize(std::size_t n);
    // Moves particle `from` into slot `to` (the old `to` is lost).
    void move(std::size_t from, std::size_t to);
    Particle at(std::size_t i) const;
    std::size_t capacity() const { return m_capacity; }
    static constexpr std::size_t padded(std::size_t n) {
        return (n + kParticleLanes - 1) / kParticleLanes * kParticleLanes;
    }

private:
    std::size_t m_capacity = 0;
};

} // namespace engine

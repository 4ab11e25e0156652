/*
 * Keeps the parallel arrays in step by sending resize and move through one shared list; an array
 * missing from that list would be neither sized nor moved.
 */
#include "engine/particles/ParticleArrays.h"

#include <algorithm>

namespace engine {

namespace {

template <class F>
void forEachArray(ParticleArrays& p, F&& f) {
    for (std::vector<float>* v : {&p.x,          &p.y,         &p.originX,  &p.originY,
                                  &p.r,          &p.g,         &p.b,        &p.a,
                                  &p.dr,         &p.dg,        &p.db,       &p.da,
                                  &p.size,       &p.deltaSize, &p.rotation, &p.deltaRotation,
                                  &p.timeToLive, &p.u0,        &p.u1,       &p.u2,
                                  &p.u3}) {
        f(*v);
    }
}

} // namespace

void ParticleArrays::resize(std::size_t n) {
    // New slots start at zero so the padding never holds garbage the update would chew on.
    forEachArray(*this, [n](std::vector<float>& v) { v.resize(padded(n), 0.f); });
    // The requested number, not the padded length: n = 10 gives arrays of 16 slots but a capacity
    // of 10.
    m_capacity = n;
    count = std::min(count, n);
}

// Leaves count alone, so a caller filling a gap with the last particle must lower it itself.
void ParticleArrays::move(std::size_t from, std::size_t to) {
    forEachArray(*this, [from, to](std::vector<float>& v) { v[to] = v[from]; });
}

Particle ParticleArrays::at(std::size_t i) const {
    Particle p;
    p.pos = {x[i], y[i]};
    p.origin = {originX[i], originY[i]};
    p.color = {r[i], g[i], b[i], a[i]};
    p.size = size[i];
    p.rotation = rotation[i];
    p.timeToLive = timeToLive[i];
    // The u arrays depend on the emitter type, which is unknown here, so both readings are filled
    // and the caller picks.
    p.dir = {u0[i], u1[i]};
    p.angle = u0[i];
    p.radius = u2[i];
    return p;
}

} // namespace engine

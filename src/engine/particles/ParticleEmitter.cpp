#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Lets steps of one frame that add up to exactly one emission interval count as one,
// despite the rounding of each step.
constexpr double kTimeSlack = 1e-6;

// 1/sqrt(v) for v > 0 without the library call, whose error reporting keeps loops from
// vectorising: a bit-level first guess refined by three Newton steps (full float precision).
template <class To, class From>
inline To bitCast(const From& from) {
#if __cpp_lib_bit_cast >= 201806L
    return std::bit_cast<To>(from);
#else
    // Standard libraries without bit_cast yet (emscripten's, for one).
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

inline float inverseSqrt(float v) {
    float y = bitCast<float>(0x5f3759dfu - (bitCast<std::uint32_t>(v) >> 1));
    for (int k = 0; k < 3; ++k) {
        y = y * (1.5f - 0.5f * v * y * y);
    }
    return y;
}

// The steps of one update, each a loop over a few arrays in blocks of kParticleLanes, so
// that even a build without aggressive optimisation turns each block into vector
// instructions; `__restrict` promises the arrays do not overlap. `n` is a multiple of the
// block size: the padding slots past the live particles are updated too and never read.

// Radial (along the line from the origin) and tangential (across it) acceleration.
void pull(std::size_t n, float dt, const float* __restrict x, const float* __restrict y,
          const float* __restrict radial, const float* __restrict tangential, float* __restrict vx,
          float* __restrict vy) {
    for (std::size_t base = 0; base < n; base += kParticleLanes) {
        for (std::size_t k = 0; k < kParticleLanes; ++k) {
            const std::size_t i = base + k;
            // The tiny bias keeps a particle sitting on the origin at (0, 0) instead of 0/0.
            const float inv = inverseSqrt(x[i] * x[i] + y[i] * y[i] + 1e-30f);
            const float rx = x[i] * inv;
            const float ry = y[i] * inv;
            vx[i] += (rx * radial[i] - ry * tangential[i]) * dt;
            vy[i] += (ry * radial[i] + rx * tangential[i]) * dt;
        }
    }
}

void fall(std::size_t n, float dt, float gx, float gy, float* __restrict vx, float* __restrict vy,
          float* __restrict x, float* __restrict y) {
    gx *= dt;
    gy *= dt;
    for (std::size_t base = 0; base < n; base += kParticleLanes) {
        for (std::size_t k = 0; k < kParticleLanes; ++k) {
            const std::size_t i = base + k;
            vx[i] += gx;
            vy[i] += gy;
            x[i] += vx[i] * dt;
            y[i] += vy[i] * dt;
        }
    }
}

// sin and cos of r in [-pi, pi] by their Taylor polynomials (to r^11 and r^12): at most
// 2.2e-4 off at the ends, a fiftieth of a point on a 100-point circle, and plain
// arithmetic, so the loop below vectorises where the library calls would not.
inline void sinCos(float r, float& s, float& c) {
    const float r2 = r * r;
    s = r * (1.f + r2 * (-1.f / 6 +
                         r2 * (1.f / 120 +
                               r2 * (-1.f / 5040 + r2 * (1.f / 362880 + r2 * (-1.f / 39916800))))));
    c = 1.f +
        r2 * (-0.5f + r2 * (1.f / 24 + r2 * (-1.f / 720 +
                                             r2 * (1.f / 40320 + r2 * (-1.f / 3628800 +
                                                                       r2 * (1.f / 479001600))))));
}

// The angle is kept in [-pi, pi] so it neither loses precision as it grows nor leaves the
// range the polynomials are good for.
void circle(std::size_t n, float dt, const float* __restrict angularSpeed,
            const float* __restrict radiusRate, float* __restrict angle, float* __restrict radius,
            float* __restrict x, float* __restrict y) {
    constexpr float kTwoPi = 6.2831853071795865f;
    for (std::size_t base = 0; base < n; base += kParticleLanes) {
        for (std::size_t k = 0; k < kParticleLanes; ++k) {
            const std::size_t i = base + k;
            float a = angle[i] + angularSpeed[i] * dt;
            const float turns = a * (1.f / kTwoPi);
            // Rounds to the nearest whole turn without a library call.
            const float whole =
                static_cast<float>(static_cast<int>(turns + (turns < 0.f ? -0.5f : 0.5f)));
            a -= whole * kTwoPi;
            angle[i] = a;
            radius[i] += radiusRate[i] * dt;
            float s = 0.f;
            float c = 0.f;
            sinCos(a, s, c);
            x[i] = -c * radius[i];
            y[i] = -s * radius[i];
        }
    }
}

void ramp(std::size_t n, float dt, const float* __restrict rate, float* __restrict value) {
    for (std::size_t base = 0; base < n; base += kParticleLanes) {
        for (std::size_t k = 0; k < kParticleLanes; ++k) {
            const std::size_t i = base + k;
            value[i] += rate[i] * dt;
        }
    }
}

// Sizes shrink no further than 0.
void age(std::size_t n, float dt, const float* __restrict sizeRate, float* __restrict size,
         float* __restrict timeToLive) {
    for (std::size_t base = 0; base < n; base += kParticleLanes) {
        for (std::size_t k = 0; k < kParticleLanes; ++k) {
            const std::size_t i = base + k;
            size[i] = std::max(0.f, size[i] + sizeRate[i] * dt);
            timeToLive[i] -= dt;
        }
    }
}

} // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, RandomSource random)
    : m_config(config), m_random(std::move(random)) {
    m_config.maxParticles =
        std::clamp(m_config.maxParticles, 0, ParticleConfig::kMaxParticlesLimit);
    m_emissionRate = m_config.emissionRate();
    m_particles.resize(static_cast<std::size_t>(m_config.maxParticles));
}

void ParticleEmitter::setTotalParticles(int total) {
    m_config.maxParticles = std::clamp(total, 0, ParticleConfig::kMaxParticlesLimit);
    m_particles.resize(static_cast<std::size_t>(m_config.maxParticles));
}

void ParticleEmitter::setEmissionRate(float perSecond) {
    m_emissionRate = perSecond > 0.f && std::isfinite(perSecond) ? perSecond : 0.f;
}

void ParticleEmitter::setDuration(float seconds) {
    m_config.duration = seconds < 0.f ? ParticleConfig::kForever : seconds;
}

void ParticleEmitter::stop() {
    m_active = false;
}

void ParticleEmitter::reset() {
    m_particles.count = 0;
    m_active = true;
    m_fresh = true;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
}

void ParticleEmitter::update(float dt, const Vec2& origin) {
    if (!(dt > 0.f) || !std::isfinite(dt)) {
        dt = 0.f;
    }
    const std::size_t capacity = m_particles.capacity();
    if (m_active && m_emissionRate > 0.f) {
        const double interval = 1.0 / m_emissionRate;
        if (m_fresh && m_particles.count < capacity) {
            emit(origin);
            m_emitCounter -= interval;
        }
        m_emitCounter += dt;
        while (m_particles.count < capacity && m_emitCounter + interval * kTimeSlack >= interval) {
            emit(origin);
            m_emitCounter -= interval;
        }
        // A full system must not save up births for when particles die.
        m_emitCounter = std::min(m_emitCounter, interval);
    }
    m_fresh = false;
    m_elapsed += dt;
    if (m_active && m_config.duration >= 0.f && m_elapsed + kTimeSlack >= m_config.duration) {
        stop();
    }
    advance(dt);
}

void ParticleEmitter::emit(const Vec2& origin) {
    const ParticleConfig& c = m_config;
    ParticleArrays& p = m_particles;
    const std::size_t i = p.count++;
    ++m_emitted;

    const float life = std::max(0.f, c.particleLifespan + c.particleLifespanVariance * variance());
    p.timeToLive[i] = life;
    // A particle without life dies on its first step; its rates never matter.
    const float perSecond = life > 0.f ? 1.f / life : 0.f;

    p.originX[i] = origin.x;
    p.originY[i] = origin.y;
    p.x[i] = c.sourcePositionVariance.x * variance();
    p.y[i] = c.sourcePositionVariance.y * variance();

    const Color4F &s = c.startColor, &sv = c.startColorVariance;
    const Color4F &f = c.finishColor, &fv = c.finishColorVariance;
    p.r[i] = clamp01(s.r + sv.r * variance());
    p.g[i] = clamp01(s.g + sv.g * variance());
    p.b[i] = clamp01(s.b + sv.b * variance());
    p.a[i] = clamp01(s.a + sv.a * variance());
    p.dr[i] = (clamp01(f.r + fv.r * variance()) - p.r[i]) * perSecond;
    p.dg[i] = (clamp01(f.g + fv.g * variance()) - p.g[i]) * perSecond;
    p.db[i] = (clamp01(f.b + fv.b * variance()) - p.b[i]) * perSecond;
    p.da[i] = (clamp01(f.a + fv.a * variance()) - p.a[i]) * perSecond;

    p.size[i] = std::max(0.f, c.startParticleSize + c.startParticleSizeVariance * variance());
    p.deltaSize[i] = 0.f;
    if (c.finishParticleSize != -1.f) {
        const float endSize =
            std::max(0.f, c.finishParticleSize + c.finishParticleSizeVariance * variance());
        p.deltaSize[i] = (endSize - p.size[i]) * perSecond;
    }

    p.rotation[i] = c.rotationStart + c.rotationStartVariance * variance();
    const float endRotation = c.rotationEnd + c.rotationEndVariance * variance();
    p.deltaRotation[i] = (endRotation - p.rotation[i]) * perSecond;

    const float angle = degreesToRadians(c.angle + c.angleVariance * variance());
    if (c.emitterType == EmitterType::Gravity) {
        const float speed = c.speed + c.speedVariance * variance();
        p.u0[i] = std::cos(angle) * speed;
        p.u1[i] = std::sin(angle) * speed;
        p.u2[i] = c.radialAcceleration + c.radialAccelVariance * variance();
        p.u3[i] = c.tangentialAcceleration + c.tangentialAccelVariance * variance();
    } else {
        // Circles the origin; the position variance does not apply.
        const float radius = c.maxRadius + c.maxRadiusVariance * variance();
        p.u0[i] = angle;
        p.u1[i] = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * variance());
        p.u2[i] = radius;
        p.u3[i] = (c.minRadius - radius) * perSecond;
        p.x[i] = -std::cos(angle) * radius;
        p.y[i] = -std::sin(angle) * radius;
    }
}

void ParticleEmitter::advance(float dt) {
    const ParticleConfig& c = m_config;
    ParticleArrays& p = m_particles;
    const std::size_t n = p.count;
    const std::size_t blocks = ParticleArrays::padded(n);

    if (c.emitterType == EmitterType::Gravity) {
        // Most files have no radial or tangential pull; they skip it.
        const bool pulls = c.radialAcceleration != 0.f || c.radialAccelVariance != 0.f ||
                           c.tangentialAcceleration != 0.f || c.tangentialAccelVariance != 0.f;
        if (pulls) {
            pull(blocks, dt, p.x.data(), p.y.data(), p.u2.data(), p.u3.data(), p.u0.data(),
                 p.u1.data());
        }
        fall(blocks, dt, c.gravity.x, c.gravity.y, p.u0.data(), p.u1.data(), p.x.data(),
             p.y.data());
    } else {
        circle(blocks, dt, p.u1.data(), p.u3.data(), p.u0.data(), p.u2.data(), p.x.data(),
               p.y.data());
    }
    for (auto [v, d] : {std::pair{&p.r, &p.dr},
                        {&p.g, &p.dg},
                        {&p.b, &p.db},
                        {&p.a, &p.da},
                        {&p.rotation, &p.deltaRotation}}) {
        ramp(blocks, dt, d->data(), v->data());
    }
    age(blocks, dt, p.deltaSize.data(), p.size.data(), p.timeToLive.data());

    // Order among particles does not matter: each hole takes the last live particle.
    std::size_t live = n;
    for (std::size_t i = 0; i < live;) {
        if (p.timeToLive[i] > 0.f) {
            ++i;
            continue;
        }
        --live;
        if (i != live) {
            p.move(live, i);
        }
    }
    p.count = live;
}

} // namespace engine

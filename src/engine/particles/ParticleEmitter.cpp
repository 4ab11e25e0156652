#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

Color4F varied(const Color4F& base, const Color4F& var, float r, float g, float b, float a) {
    return {clamp01(base.r + var.r * r), clamp01(base.g + var.g * g), clamp01(base.b + var.b * b),
            clamp01(base.a + var.a * a)};
}

// Lets steps of one frame that add up to exactly one emission interval count as one,
// despite the rounding of each step.
constexpr double kTimeSlack = 1e-6;

} // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, RandomSource random)
    : m_config(config), m_random(std::move(random)) {
    m_config.maxParticles =
        std::clamp(m_config.maxParticles, 0, ParticleConfig::kMaxParticlesLimit);
    m_emissionRate = m_config.emissionRate();
    m_particles.reserve(static_cast<std::size_t>(m_config.maxParticles));
}

void ParticleEmitter::setTotalParticles(int total) {
    m_config.maxParticles = std::clamp(total, 0, ParticleConfig::kMaxParticlesLimit);
    const auto capacity = static_cast<std::size_t>(m_config.maxParticles);
    if (m_particles.size() > capacity) {
        m_particles.resize(capacity);
    }
    m_particles.reserve(capacity);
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
    m_particles.clear();
    m_active = true;
    m_fresh = true;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
}

void ParticleEmitter::update(float dt, const Vec2& origin) {
    if (!(dt > 0.f) || !std::isfinite(dt)) {
        dt = 0.f;
    }
    const auto capacity = static_cast<std::size_t>(m_config.maxParticles);
    if (m_active && m_emissionRate > 0.f) {
        const double interval = 1.0 / m_emissionRate;
        if (m_fresh && m_particles.size() < capacity) {
            emit(origin);
            m_emitCounter -= interval;
        }
        m_emitCounter += dt;
        while (m_particles.size() < capacity && m_emitCounter + interval * kTimeSlack >= interval) {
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
    Particle p;
    p.origin = origin;

    const float life = std::max(0.f, c.particleLifespan + c.particleLifespanVariance * variance());
    p.timeToLive = life;
    // A particle without life dies on its first step; its rates never matter.
    const float perSecond = life > 0.f ? 1.f / life : 0.f;

    p.pos = {c.sourcePositionVariance.x * variance(), c.sourcePositionVariance.y * variance()};

    p.color =
        varied(c.startColor, c.startColorVariance, variance(), variance(), variance(), variance());
    const Color4F end = varied(c.finishColor, c.finishColorVariance, variance(), variance(),
                               variance(), variance());
    p.deltaColor = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                    (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};

    p.size = std::max(0.f, c.startParticleSize + c.startParticleSizeVariance * variance());
    if (c.finishParticleSize != -1.f) {
        const float endSize =
            std::max(0.f, c.finishParticleSize + c.finishParticleSizeVariance * variance());
        p.deltaSize = (endSize - p.size) * perSecond;
    }

    p.rotation = c.rotationStart + c.rotationStartVariance * variance();
    const float endRotation = c.rotationEnd + c.rotationEndVariance * variance();
    p.deltaRotation = (endRotation - p.rotation) * perSecond;

    const float angle = degreesToRadians(c.angle + c.angleVariance * variance());
    if (c.emitterType == EmitterType::Gravity) {
        const float speed = c.speed + c.speedVariance * variance();
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * variance();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelVariance * variance();
    } else {
        // Circles the origin; the position variance does not apply.
        p.radius = c.maxRadius + c.maxRadiusVariance * variance();
        p.deltaRadius = (c.minRadius - p.radius) * perSecond;
        p.angle = angle;
        p.degreesPerSecond =
            degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * variance());
        p.pos = {-std::cos(angle) * p.radius, -std::sin(angle) * p.radius};
    }
    m_particles.push_back(p);
    ++m_emitted;
}

void ParticleEmitter::advance(float dt) {
    const ParticleConfig& c = m_config;
    const bool gravityMode = c.emitterType == EmitterType::Gravity;
    // Most files have no radial or tangential pull; skip the square root for them.
    const bool pulls = c.radialAcceleration != 0.f || c.radialAccelVariance != 0.f ||
                       c.tangentialAcceleration != 0.f || c.tangentialAccelVariance != 0.f;
    const Vec2 gravity = c.gravity;

    std::size_t n = m_particles.size();
    std::size_t i = 0;
    while (i < n) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (!(p.timeToLive > 0.f)) {
            // Order among particles does not matter: fill the hole with the last one.
            p = m_particles[n - 1];
            m_particles.pop_back();
            --n;
            continue;
        }
        if (gravityMode) {
            Vec2 accel = gravity;
            if (pulls && (p.pos.x != 0.f || p.pos.y != 0.f)) {
                const float inv = 1.f / std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
                const float rx = p.pos.x * inv;
                const float ry = p.pos.y * inv;
                accel.x += rx * p.radialAccel - ry * p.tangentialAccel;
                accel.y += ry * p.radialAccel + rx * p.tangentialAccel;
            }
            p.dir.x += accel.x * dt;
            p.dir.y += accel.y * dt;
            p.pos.x += p.dir.x * dt;
            p.pos.y += p.dir.y * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

} // namespace engine

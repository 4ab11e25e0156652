#pragma once

#include "engine/particles/ParticleArrays.h"
#include "engine/particles/ParticleConfig.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The particle simulation without any node: emits particles at the configured rate while
// active and moves them on each update. Time only advances through update(dt).
class ParticleEmitter {
public:
    // Uniform numbers in [-1, 1] for the variances.
    using RandomSource = std::function<float()>;

    // Without a random source every variance is taken at its middle (0).
    explicit ParticleEmitter(const ParticleConfig& config = {}, RandomSource random = {});

    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    const ParticleConfig& config() const { return m_config; }
    // Changes apply to particles emitted from then on.
    ParticleConfig& config() { return m_config; }

    // Capacity, clamped to 0 .. ParticleConfig::kMaxParticlesLimit; particles beyond a
    // smaller capacity are dropped. Does not change the emission rate.
    void setTotalParticles(int total);
    int totalParticles() const { return m_config.maxParticles; }
    // Particles per second; negative values count as 0.
    void setEmissionRate(float perSecond);
    float emissionRate() const { return m_emissionRate; }
    // Seconds of emission from the last (re)start; negative = forever.
    void setDuration(float seconds);
    float duration() const { return m_config.duration; }

    // Emits (while active) at `origin`, then advances every particle by dt seconds;
    // particles whose life runs out are removed. Once the duration has elapsed the emitter
    // stops by itself.
    void update(float dt, const Vec2& origin = {});

    // Stops emitting; live particles go on until their life ends.
    void stop();
    // Removes every particle and starts emitting again from time 0.
    void reset();
    bool isActive() const { return m_active; }
    // Not emitting and nothing left alive.
    bool isFinished() const { return !m_active && m_particles.count == 0; }
    double elapsed() const { return m_elapsed; }

    std::size_t particleCount() const { return m_particles.count; }
    // Particles emitted since construction, across resets.
    std::uint64_t emittedCount() const { return m_emitted; }
    const ParticleArrays& particles() const { return m_particles; }
    Particle particle(std::size_t i) const { return m_particles.at(i); }

private:
    float variance() { return m_random ? m_random() : 0.f; }
    void emit(const Vec2& origin);
    void advance(float dt);

    ParticleConfig m_config;
    RandomSource m_random;
    ParticleArrays m_particles;
    float m_emissionRate = 0.f;
    double m_emitCounter = 0.0;
    double m_elapsed = 0.0;
    std::uint64_t m_emitted = 0;
    bool m_active = true;
    // The first update after a (re)start emits straight away, so slow emitters (a single
    // clipping, one flake a second) show something at once instead of an interval later.
    bool m_fresh = true;
};

} // namespace engine

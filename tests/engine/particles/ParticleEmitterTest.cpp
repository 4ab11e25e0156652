/*
 * Steps particle emitters by hand, with no scene or window, and checks how particles are born,
 * move, change and die. Each test takes a config from steadyConfig, adjusts it, builds an emitter
 * and advances it with update, then reads counts, elapsed time or single particles. Expected
 * numbers follow from the birth rate, which is capacity divided by lifespan, and several
 * tolerances are about one frame's worth of change. Tests that use variances pass a seeded random
 * source so that their results repeat.
 */
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The birth rate follows from the two arguments: (200, 0.5f) gives 200 / 0.5 = 400 a second.
// Duration stays at its default, forever, so a test that needs emission to end must set it.
ParticleConfig steadyConfig(int maxParticles, float life) {
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.particleLifespan = life;
    c.startParticleSize = 10.f;
    return c;
}

void run(ParticleEmitter& e, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.update(kFrame);
    }
}

// The lambda holds its generator through a shared pointer, so copies of the lambda draw from one
// sequence, and its const call operator can still advance the generator. Draws lie in [-1, 1), the
// factor by which a variance is scaled.
ParticleEmitter::RandomSource seeded(unsigned seed) {
    auto gen = std::make_shared<std::mt19937>(seed);
    return [gen] { return std::uniform_real_distribution<float>(-1.f, 1.f)(*gen); };
}

} // namespace

TEST(ParticleEmitter, EmitsMaxOverLifePerSecondAndNeverExceedsCapacity) {
    // The expected count is maxParticles / life * seconds: 100 particles living 0.5 s give 200
    // births in one second, and 10 living 2 s give 5.
    const struct {
        int maxParticles;
        float life;
        float seconds;
        std::uint64_t expected; // emitted by then
    } cases[] = {
        {60, 1.f, 1.f, 60},    {60, 1.f, 3.f, 180}, {30, 1.f, 2.f, 60},
        {100, 0.5f, 1.f, 200}, {10, 2.f, 1.f, 5},
    };
    for (const auto& c : cases) {
        ParticleEmitter e(steadyConfig(c.maxParticles, c.life));
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        for (int i = 0; i < frames; ++i) {
            e.update(kFrame);
            ASSERT_LE(e.particleCount(), static_cast<std::size_t>(c.maxParticles));
        }
        // One frame of slack either way.
        const double perFrame = c.maxParticles / c.life / 60.0;
        // For 100 particles over 0.5 s a frame brings 200 / 60 = 3.3 births, so the count may be
        // off by about 4.3.
        EXPECT_NEAR(double(e.emittedCount()), double(c.expected), perFrame + 1)
            << c.maxParticles << "/" << c.life << " over " << c.seconds;
    }
}

TEST(ParticleEmitter, SteadySystemStaysFull) {
    ParticleEmitter e(steadyConfig(60, 1.f));
    // Two full lifespans, so births and deaths already balance when the checks start. A count of
    // 59 is allowed because a death and the birth that replaces it may fall in different frames.
    run(e, 120);
    for (int i = 0; i < 120; ++i) {
        e.update(kFrame);
        EXPECT_GE(e.particleCount(), 59u);
        EXPECT_LE(e.particleCount(), 60u);
    }
}

TEST(ParticleEmitter, BurstStopsEmittingAfterItsDurationAndDrains) {
    ParticleConfig c = steadyConfig(200, 0.5f); // 400 a second
    c.duration = 0.1f;
    ParticleEmitter e(c);

    int frame = 0;
    // The frame cap ends the loop if the emitter never stops, so a failure shows up as a wrong
    // count instead of a hang.
    while (e.isActive() && frame < 100) {
        e.update(kFrame);
        ++frame;
    }
    EXPECT_NEAR(frame, 6, 1);
    const std::uint64_t emitted = e.emittedCount();
    EXPECT_NEAR(double(emitted), 40.0, 400.0 / 60 + 1);

    // No more births; the last particle dies about one life after emission stopped.
    int drain = 0;
    while (!e.isFinished() && drain < 600) {
        e.update(kFrame);
        ++drain;
        ASSERT_EQ(e.emittedCount(), emitted);
    }
    // Half a second of life is 30 frames, counted from the last births.
    EXPECT_NEAR(drain, 30, 1);
}

TEST(ParticleEmitter, SlowEmitterShowsItsFirstParticleAtOnce) {
    // The rate is 1 / 45 a second, so an emitter that waited for a whole particle to fall due
    // would show nothing within its 2 s duration. The first one has to come with the first update.
    ParticleConfig c = steadyConfig(1, 45.f);
    c.duration = 2.f;
    ParticleEmitter e(c);
    e.update(kFrame);
    EXPECT_EQ(e.particleCount(), 1u);
    // Three more seconds pass the duration, yet no second particle is due before 45 s.
    run(e, 180);
    EXPECT_FALSE(e.isActive());
    EXPECT_EQ(e.emittedCount(), 1u);
}

TEST(ParticleEmitter, ParticlesDieAfterTheirLife) {
    ParticleConfig c = steadyConfig(1, 0.5f);
    c.duration = 0.f; // one particle, then stop
    ParticleEmitter e(c);
    e.update(kFrame);
    ASSERT_EQ(e.particleCount(), 1u);
    // The particle is now at most 29 frames old, 0.483 s, and still alive. Two more frames bring
    // it to at least 30 whether or not the birth frame counts, which is the end of its 0.5 s.
    run(e, 28);
    EXPECT_EQ(e.particleCount(), 1u);
    run(e, 2);
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_TRUE(e.isFinished());
}

TEST(ParticleEmitter, StopKeepsLiveParticlesAndResetStartsOver) {
    ParticleEmitter e(steadyConfig(60, 1.f));
    // Half a lifespan: no particle is old enough to die in the single update after stop, so the
    // live count can be compared exactly.
    run(e, 30);
    e.stop();
    const auto count = e.particleCount();
    const auto emitted = e.emittedCount();
    e.update(kFrame);
    EXPECT_EQ(e.emittedCount(), emitted);
    EXPECT_EQ(e.particleCount(), count);
    e.reset();
    EXPECT_TRUE(e.isActive());
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_DOUBLE_EQ(e.elapsed(), 0.0);
    e.update(kFrame);
    EXPECT_EQ(e.particleCount(), 1u);
}

TEST(ParticleEmitter, SettersBoundCapacityRateAndDuration) {
    ParticleEmitter e(steadyConfig(60, 1.f));
    run(e, 40);
    // Lowering the capacity drops live particles at once, here from about 40 to 10, without
    // waiting for them to die.
    e.setTotalParticles(10);
    EXPECT_EQ(e.particleCount(), 10u);
    e.setTotalParticles(1000000);
    EXPECT_EQ(e.totalParticles(), ParticleConfig::kMaxParticlesLimit);
    e.setTotalParticles(-4);
    EXPECT_EQ(e.totalParticles(), 0);
    EXPECT_EQ(e.particleCount(), 0u);

    e.setEmissionRate(-3.f);
    EXPECT_EQ(e.emissionRate(), 0.f);
    e.setEmissionRate(NAN);
    EXPECT_EQ(e.emissionRate(), 0.f);
    // A negative duration reads back as kForever, whatever its size.
    e.setDuration(-0.5f);
    EXPECT_EQ(e.duration(), ParticleConfig::kForever);
}

TEST(ParticleEmitter, HugeRateIsBoundedByCapacity) {
    ParticleEmitter e(steadyConfig(ParticleConfig::kMaxParticlesLimit, 1e-6f));
    // One frame at this rate asks for about 1.7e28 births, far more than an integer holds, so the
    // number must be bounded before it is used as a count. The tiny lifespan must not let freed
    // slots be filled again within the same step.
    e.setEmissionRate(1e30f);
    e.update(kFrame);
    EXPECT_LE(e.emittedCount(), std::uint64_t(ParticleConfig::kMaxParticlesLimit));
}

TEST(ParticleEmitter, UnusableStepsChangeNothing) {
    ParticleEmitter e(steadyConfig(60, 1.f));
    run(e, 10);
    const auto emitted = e.emittedCount();
    const Vec2 first = e.particle(0).pos;
    // One NaN or infinite step added to the clock would spoil it for good, so such steps have to
    // be dropped whole. Elapsed time below still shows just the ten good frames.
    for (float dt : {0.f, -1.f, NAN, INFINITY}) {
        e.update(dt);
    }
    EXPECT_EQ(e.emittedCount(), emitted);
    EXPECT_EQ(e.particle(0).pos, first);
    EXPECT_NEAR(e.elapsed(), 10 * kFrame, 1e-6);
}

TEST(ParticleEmitter, GravityModeMovesByVelocityAndGravity) {
    ParticleConfig c = steadyConfig(1, 10.f);
    c.angle = 90.f;
    c.speed = 100.f;
    c.gravity = {20.f, 0.f};
    ParticleEmitter e(c);
    run(e, 60);
    const Particle p = e.particle(0);
    // After one second: 100 up from the speed, about g/2 across from gravity.
    EXPECT_NEAR(p.pos.y, 100.f, 2.f);
    EXPECT_NEAR(p.pos.x, 10.f, 0.5f);
    // A sideways speed this close to 20 needs all 60 frames of gravity, so a particle is already
    // moved in the update that creates it.
    EXPECT_NEAR(p.dir.x, 20.f, 0.01f);
}

TEST(ParticleEmitter, RadialAndTangentialPullActAlongAndAcrossTheOriginLine) {
    ParticleConfig c = steadyConfig(1, 10.f);
    c.angle = 0.f;
    // Some speed is needed to take the particle off the origin, where the outward direction is
    // undefined. In one second it covers 10 from the speed and about 50 / 2 = 25 from the pull,
    // well over 30.
    c.speed = 10.f;
    c.radialAcceleration = 50.f;
    ParticleEmitter radial(c);
    run(radial, 60);
    // Pushed outward along +x, no sideways drift.
    EXPECT_GT(radial.particle(0).pos.x, 30.f);
    EXPECT_NEAR(radial.particle(0).pos.y, 0.f, 1e-3f);

    c.radialAcceleration = 0.f;
    c.tangentialAcceleration = 50.f;
    ParticleEmitter tangential(c);
    run(tangential, 60);
    // Positive tangential pull turns counter-clockwise (+y when moving along +x).
    EXPECT_GT(tangential.particle(0).pos.y, 5.f);
}

TEST(ParticleEmitter, RadiusModeCirclesTheOriginFromMaxToMinRadius) {
    ParticleConfig c = steadyConfig(1, 2.f);
    c.emitterType = EmitterType::Radius;
    c.maxRadius = 100.f;
    c.minRadius = 20.f;
    c.rotatePerSecond = 90.f;
    ParticleEmitter e(c);
    e.update(kFrame);
    run(e, 59);
    const Particle p = e.particle(0);
    // Halfway through its 2 s the radius has gone from 100 to 60 and the angle by 90 degrees. A
    // frame changes them by 0.67 and 0.026 radians, so both tolerances allow about one frame.
    EXPECT_NEAR(p.pos.length(), 60.f, 1.5f);
    EXPECT_NEAR(p.angle, degreesToRadians(90.f), 0.03f);
}

TEST(ParticleEmitter, RadiusModeStaysOnItsCircleOverManyTurns) {
    ParticleConfig c = steadyConfig(1, 20.f);
    c.emitterType = EmitterType::Radius;
    c.maxRadius = 100.f;
    c.minRadius = 100.f;
    c.rotatePerSecond = 720.f;
    ParticleEmitter e(c);
    e.update(kFrame);
    // Ten seconds: twenty turns, so the angle has long left the first turn.
    run(e, 600);
    const Particle p = e.particle(0);
    // Twenty turns would add up to about 126 radians; the stored angle is kept within half a turn
    // either way. The bound is pi rounded up slightly.
    EXPECT_LE(std::abs(p.angle), 3.1416f);
    // Angle 0 lies on the negative x side of the origin, hence the minus signs.
    EXPECT_NEAR(p.pos.x, -std::cos(p.angle) * 100.f, 0.05f);
    EXPECT_NEAR(p.pos.y, -std::sin(p.angle) * 100.f, 0.05f);
    EXPECT_NEAR(p.pos.length(), 100.f, 0.05f);
}

TEST(ParticleEmitter, ColourSizeAndRotationGoFromStartToFinishOverLife) {
    ParticleConfig c = steadyConfig(1, 1.f);
    c.startColor = {1.f, 0.f, 0.f, 1.f};
    c.finishColor = {0.f, 0.f, 1.f, 0.f};
    c.startParticleSize = 40.f;
    c.finishParticleSize = 0.f;
    c.rotationStart = 0.f;
    c.rotationEnd = 360.f;
    ParticleEmitter e(c);
    // Half of the one second life, so each value should be midway. The tolerances are about one
    // frame of change: 40 / 60 = 0.67 for size and 360 / 60 = 6 degrees for rotation.
    run(e, 30);
    const Particle p = e.particle(0);
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 20.f, 0.7f);
    EXPECT_NEAR(p.rotation, 180.f, 6.f);

    // A finish size of -1 is a marker, not a size: the particle keeps its start size for its whole
    // life.
    c.finishParticleSize = -1.f;
    ParticleEmitter same(c);
    run(same, 30);
    EXPECT_FLOAT_EQ(same.particle(0).size, 40.f);
}

TEST(ParticleEmitter, VariancesStayWithinTheirBoundsAndNeverGoNegative) {
    ParticleConfig c = steadyConfig(2000, 1.f);
    c.particleLifespanVariance = 2.f; // could push lifespans below zero
    c.startParticleSize = 5.f;
    c.startParticleSizeVariance = 20.f;
    c.startColor = {0.9f, 0.5f, 0.1f, 1.f};
    c.startColorVariance = {0.5f, 0.f, 0.5f, 0.5f};
    c.sourcePositionVariance = {10.f, 0.f};
    ParticleEmitter e(c, seeded(7));
    // One millisecond at this rate gives about 1000 births. Lifespans spread over -1 to 3 s, so
    // roughly a quarter are not above zero and die at once, leaving some 750. The short step also
    // keeps the survivors close to their starting values.
    e.setEmissionRate(1e6f);
    e.update(1e-3f);
    ASSERT_GE(e.emittedCount(), 1000u);
    ASSERT_GT(e.particleCount(), 500u);
    for (std::size_t i = 0; i < e.particleCount(); ++i) {
        const Particle p = e.particle(i);
        ASSERT_GE(p.size, 0.f);
        ASSERT_GT(p.timeToLive, 0.f); // the lifeless ones already died
        ASSERT_LE(p.timeToLive, 3.f);
        ASSERT_GE(p.color.r, 0.f);
        ASSERT_LE(p.color.r, 1.f);
        ASSERT_LE(std::fabs(p.pos.x), 10.f);
        ASSERT_EQ(p.pos.y, 0.f);
    }
}

TEST(ParticleEmitter, SameRandomSequenceGivesTheSameParticles) {
    ParticleConfig c = steadyConfig(50, 1.f);
    c.speed = 50.f;
    c.speedVariance = 40.f;
    c.angleVariance = 180.f;
    // Each emitter gets its own generator with the same seed. Sharing one would hand the draws out
    // in turns and the two would differ.
    ParticleEmitter a(c, seeded(42)), b(c, seeded(42));
    run(a, 45);
    run(b, 45);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (std::size_t i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particle(i).pos, b.particle(i).pos);
    }
}

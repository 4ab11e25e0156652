// Particle systems a scene keeps, made from files with a finite duration: the scene's
// handle outlives the end of the emission, and a system that ran out starts over when its
// tool comes back into use.
#include "activities/shell/KeptParticle.h"

#include "engine/core/WeakPtr.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/PlistFixture.h"
#include "engine/textures/Texture2D.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

using namespace particles_test;
using salon::test::Harness;
using salon::test::TempDir;

namespace {

struct KeptParticleTest : ::testing::Test {
    TempDir dir;
    Harness h{{768.f, 1024.f}, {dir.str()}};
    engine::Scene* scene = nullptr;

    void SetUp() override {
        // 40 particles a second for 0.2 s, each living 0.3 s: over in half a second.
        dir.writeFile("water.plist", plist({{"maxParticles", integer(12)},
                                            {"particleLifespan", real(0.3)},
                                            {"duration", real(0.2)},
                                            {"startParticleSize", real(8)}}));
        scene = engine::Scene::create();
        h.runScene(scene);
    }
};

TEST_F(KeptParticleTest, AKeptSystemOutlivesItsDurationAndStartsOverWhenWoken) {
    engine::WeakPtr<engine::ParticleSystem> water = kept_particle::create("water.plist");
    engine::WeakPtr<engine::ParticleSystem> plain = engine::ParticleSystem::create("water.plist");
    scene->addChild(water.get());
    scene->addChild(plain.get());
    EXPECT_FALSE(water->isAutoRemoveOnFinish());

    // Woken while still emitting, it goes on as it was.
    h.stepFrames(3);
    const std::size_t early = water->particleCount();
    kept_particle::wake(water.get());
    EXPECT_TRUE(water->isActive());
    EXPECT_EQ(water->particleCount(), early);

    h.stepSeconds(1.0);
    // The plain one went with its last particle; its handle knows.
    EXPECT_TRUE(plain.expired());
    ASSERT_TRUE(water);
    EXPECT_EQ(water->getParent(), scene);
    EXPECT_TRUE(water->isFinished());
    // Moved about while finished, as a parked tool's water is.
    water->setPosition(100, 100);
    h.stepFrames(1);

    kept_particle::wake(water.get());
    h.stepFrames(2);
    EXPECT_TRUE(water->isActive());
    EXPECT_GT(water->particleCount(), 0u);
    kept_particle::wake(nullptr);
}

TEST_F(KeptParticleTest, AnEmptySystemStaysEmptyWhenWoken) {
    engine::ParticleSystem* missing = kept_particle::create("missing.plist");
    scene->addChild(missing);
    kept_particle::wake(missing);
    h.stepFrames(2);
    EXPECT_FALSE(missing->isActive());
    EXPECT_EQ(missing->particleCount(), 0u);
    EXPECT_EQ(missing->getParent(), scene);
}

} // namespace

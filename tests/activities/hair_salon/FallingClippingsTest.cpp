// The clippings falling at once are bounded: the blade's newest bits show, the oldest make
// room, and each goes by itself once fallen.
#include "activities/hair_salon/FallingClippings.h"

#include "activities/hair_salon/HairClippings.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using salon::test::Harness;

std::size_t particleSystemsIn(const engine::Node* scene) {
    std::size_t n = 0;
    for (const engine::Node* c : scene->getChildren()) {
        n += dynamic_cast<const engine::ParticleSystem*>(c) ? 1 : 0;
    }
    return n;
}

TEST(FallingClippings, AtMostTheCapFallAtOnceTheNewestShowingAndAllGoByThemselves) {
    Harness h;
    engine::Scene* scene = engine::Scene::create();
    h.runScene(scene);
    FallingClippings falling;
    HairClipping clipping;
    clipping.picture = "Hair_Color_Stright0.png";
    clipping.gravity = {0.f, -200.f};

    // Scissors to and fro: 40 strands a move for ten moves.
    for (int move = 0; move < 10; ++move) {
        for (int strand = 0; strand < 40; ++strand) {
            clipping.position = {float(strand), float(move)};
            falling.shed(scene, clipping, 4);
        }
        h.stepFrames(1);
        EXPECT_LE(particleSystemsIn(scene), FallingClippings::kMax);
    }
    EXPECT_EQ(falling.count(), FallingClippings::kMax);
    EXPECT_EQ(particleSystemsIn(scene), FallingClippings::kMax);
    // The last move's bits are all there.
    int lastMove = 0;
    for (const engine::Node* c : scene->getChildren()) {
        lastMove += c->getPositionY() == 9.f ? 1 : 0;
    }
    EXPECT_EQ(lastMove, 40);

    h.stepSeconds(5.0);
    EXPECT_EQ(falling.count(), 0u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Slots whose systems went by themselves take new ones.
    falling.shed(scene, clipping, 4);
    EXPECT_EQ(falling.count(), 1u);
}

} // namespace

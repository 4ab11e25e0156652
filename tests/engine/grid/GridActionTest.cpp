/*
 * Runs the grid effects on the fixture's node and compares the corners of its grid with their rest
 * positions. A table of effects feeds three parameterised tests: motion followed by a plain
 * picture, a stop midway, and a clone replayed against its original. The tests after them take
 * single cases: limits on the grid's size, a node with no size of its own, a grid handed from one
 * effect to the next, and a grid removed under a running action. Time passes only through the
 * harness's frames, 60 to a second, so the state expected at each step follows from a frame count.
 */
#include "GridFixture.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/grid/FadeOutTiles.h"
#include "engine/grid/Flip3D.h"
#include "engine/grid/GridAction.h"
#include "engine/grid/PageTurn3D.h"
#include "engine/grid/Ripples.h"
#include "engine/grid/Shaky.h"
#include "engine/grid/Split.h"
#include "engine/grid/Tiles.h"
#include "engine/grid/Waves.h"

#include <functional>
#include <string>

namespace {

using namespace grid_test;

// One row of the table below. It holds a maker, not an action, so that each test gets a fresh
// effect of its own.
struct Effect {
    const char* name;
    std::function<engine::FiniteTimeAction*()> make; // lasting one second
};

// GridFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EveryEffect : public GridFixture, public ::testing::WithParamInterface<Effect> {};

// Each effect moves the picture while it runs (a quarter and half-way through), keeps
// every corner finite, and leaves the node drawn plainly once it is over.
TEST_P(EveryEffect, MovesThePictureAndEndsOnThePlainOne) {
    engine::FiniteTimeAction* effect = GetParam().make();
    run(effect, 0.25);
    ASSERT_NE(node->getGrid(), nullptr);
    EXPECT_TRUE(node->getGrid()->isActive());
    // One sample may fall where a swinging effect passes through its rest shape, so movement at
    // either of the two moments is enough.
    bool movedOnce = moved();
    harness.stepFrames(15);
    movedOnce = movedOnce || moved();
    EXPECT_TRUE(movedOnce) << "the picture never moved";
    for (const auto& [rest, now] : corners()) {
        EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z));
    }
    // 15 + 15 + 30 frames make up the full second, so the action must have finished and removed
    // itself by now.
    harness.stepFrames(30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Both endings pass: no grid at all, or one that is still there but inactive.
    EXPECT_FALSE(node->getGrid() && node->getGrid()->isActive());
}

TEST_P(EveryEffect, StoppedMidwayLeavesThePlainPicture) {
    run(GetParam().make(), 0.5);
    node->stopAllActions();
    EXPECT_FALSE(node->getGrid() && node->getGrid()->isActive());
}

TEST_P(EveryEffect, AClonePlaysTheSameWay) {
    engine::FiniteTimeAction* effect = GetParam().make();
    // The copy sits idle through the first 30 frames, so a RefPtr holds it until its turn to run.
    engine::RefPtr<engine::FiniteTimeAction> copy(effect->clone());
    run(effect, 0.5);
    const auto first = corners();
    node->stopAllActions();
    run(copy.get(), 0.5);
    const auto second = corners();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Compared without a tolerance, so a clone must also repeat the jitter or tile order of
        // its original.
        EXPECT_EQ(first[k].second, second[k].second) << k;
    }
}

// A new row here gets all three tests above. Its name becomes the end of the test's name, so it
// must be unique and made of letters and digits. The flips and splits take no grid size; the other
// effects get kCells.
INSTANTIATE_TEST_SUITE_P(
    Grid, EveryEffect,
    ::testing::Values(
        Effect{"Shaky3D", [] { return engine::Shaky3D::create(1.f, kCells, 4, true); }},
        Effect{"Waves3D", [] { return engine::Waves3D::create(1.f, kCells, 2, 30.f); }},
        Effect{"FlipX3D", [] { return engine::FlipX3D::create(1.f); }},
        Effect{"FlipY3D", [] { return engine::FlipY3D::create(1.f); }},
        Effect{"Ripple3D",
               [] { return engine::Ripple3D::create(1.f, kCells, kCentre, 150.f, 2, 30.f); }},
        Effect{"Liquid", [] { return engine::Liquid::create(1.f, kCells, 2, 10.f); }},
        Effect{"Waves", [] { return engine::Waves::create(1.f, kCells, 2, 10.f, true, true); }},
        Effect{"Twirl", [] { return engine::Twirl::create(1.f, kCells, kCentre, 1, 2.f); }},
        Effect{"ShakyTiles3D", [] { return engine::ShakyTiles3D::create(1.f, kCells, 4, true); }},
        Effect{"ShatteredTiles3D",
               [] { return engine::ShatteredTiles3D::create(1.f, kCells, 4, true); }},
        Effect{"ShuffleTiles", [] { return engine::ShuffleTiles::create(1.f, kCells, 7); }},
        Effect{"FadeOutTRTiles", [] { return engine::FadeOutTRTiles::create(1.f, kCells); }},
        Effect{"FadeOutBLTiles", [] { return engine::FadeOutBLTiles::create(1.f, kCells); }},
        Effect{"FadeOutUpTiles", [] { return engine::FadeOutUpTiles::create(1.f, kCells); }},
        Effect{"FadeOutDownTiles", [] { return engine::FadeOutDownTiles::create(1.f, kCells); }},
        Effect{"TurnOffTiles", [] { return engine::TurnOffTiles::create(1.f, kCells, 7); }},
        Effect{"WavesTiles3D", [] { return engine::WavesTiles3D::create(1.f, kCells, 2, 30.f); }},
        Effect{"JumpTiles3D", [] { return engine::JumpTiles3D::create(1.f, kCells, 1, 30.f); }},
        Effect{"SplitRows", [] { return engine::SplitRows::create(1.f, 3); }},
        Effect{"SplitCols", [] { return engine::SplitCols::create(1.f, 3); }},
        Effect{"Lens3D", [] { return engine::Lens3D::create(1.f, kCells, kCentre, 100.f); }},
        Effect{"PageTurn3D", [] { return engine::PageTurn3D::create(1.f, kCells); }}),
    [](const ::testing::TestParamInfo<Effect>& info) { return std::string(info.param.name); });

TEST_F(GridFixture, TheGridSizeIsKeptWithinBounds) {
    // The width is far too large and the height is not a number: the columns drop to the maximum
    // and the rows become 1, with one warning for the pair.
    run(engine::Waves3D::create(1.f, {1e9f, std::nanf("")}, 1, 1.f), 0.1);
    ASSERT_NE(node->getGrid(), nullptr);
    EXPECT_EQ(node->getGrid()->columns(), GridBase::kMaxSide);
    EXPECT_EQ(node->getGrid()->rows(), 1);
    EXPECT_EQ(harness.warnings().size(), 1u);
}

TEST_F(GridFixture, ABareNodeGetsAWindowSizedGrid) {
    node->setContentSize({0.f, 0.f});
    run(engine::Waves3D::create(1.f, kCells, 1, 1.f), 0.1);
    EXPECT_EQ(node->getGrid()->area(), engine::Rect(0.f, 0.f, 768.f, 1024.f));
}

// Waves moves the border corners; Liquid leaves them: taken over through ReuseGrid they
// stay where Waves left them, else they start from rest.
TEST_F(GridFixture, ReuseGridCarriesCornersIntoTheNextEffect) {
    for (const bool reuse : {true, false}) {
        // Half a second of Waves, then Liquid: at 0.75 s, frame 45, the sequence is a quarter of a
        // second into Liquid.
        engine::FiniteTimeAction* first = engine::Waves::create(0.5f, kCells, 1, 20.f, true, true);
        engine::FiniteTimeAction* between =
            reuse ? static_cast<engine::FiniteTimeAction*>(engine::ReuseGrid::create(1))
                  : engine::DelayTime::create(0.f);
        run(engine::Sequence::create({first, between, engine::Liquid::create(1.f, kCells, 1, 5.f)}),
            0.75);
        auto* g = static_cast<Grid3D*>(node->getGrid());
        // Corner (0, 3) lies on the left border, which Liquid does not touch, so any offset there
        // can only come from Waves.
        EXPECT_EQ(g->vertex(0, 3) == g->originalVertex(0, 3), !reuse) << reuse;
        // 45 + 60 frames pass the sequence's 90, so the node is free of it before the next turn of
        // the loop.
        harness.stepFrames(60);
        EXPECT_FALSE(node->getGrid()->isActive());
    }
}

TEST_F(GridFixture, StopGridLeavesARepeatingEffectDrawingNothing) {
    // After 0.5 s the 0.2 s effect is in its third round, so the grid is taken away in mid-effect.
    run(engine::RepeatForever::create(engine::Waves3D::create(0.2f, kCells, 1, 10.f)), 0.5);
    ASSERT_TRUE(node->getGrid()->isActive());
    run(engine::StopGrid::create(), 1.0 / 60.0);
    EXPECT_EQ(node->getGrid(), nullptr);
    harness.stepFrames(30); // the repetition goes on with a grid of its own, unseen
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
}

} // namespace

/*
 * Runs the grid effects on a 400 by 300 node and checks the grid's corners at chosen moments. A
 * table of one-second effects goes through three common tests: play to the end, stop midway and
 * replay as a clone. Further tests pin down what single effects promise. They either start an
 * effect through GridFixture::run and step frames of 1/60 s, or call startWithTarget and update
 * themselves to hold it at an exact moment.
 */
#include "support/Harness.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/grid/FadeOutBLTiles.h"
#include "engine/grid/FadeOutDownTiles.h"
#include "engine/grid/FadeOutTRTiles.h"
#include "engine/grid/FadeOutUpTiles.h"
#include "engine/grid/FlipX3D.h"
#include "engine/grid/FlipY3D.h"
#include "engine/grid/JumpTiles3D.h"
#include "engine/grid/Lens3D.h"
#include "engine/grid/Liquid.h"
#include "engine/grid/PageTurn3D.h"
#include "engine/grid/ReuseGrid.h"
#include "engine/grid/Ripple3D.h"
#include "engine/grid/Shaky3D.h"
#include "engine/grid/ShakyTiles3D.h"
#include "engine/grid/ShatteredTiles3D.h"
#include "engine/grid/ShuffleTiles.h"
#include "engine/grid/SplitCols.h"
#include "engine/grid/SplitRows.h"
#include "engine/grid/StopGrid.h"
#include "engine/grid/TurnOffTiles.h"
#include "engine/grid/Twirl.h"
#include "engine/grid/Waves.h"
#include "engine/grid/Waves3D.h"
#include "engine/grid/WavesTiles3D.h"
#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace {

using engine::Grid3D;
using engine::GridBase;
using engine::Quad3;
using engine::TiledGrid3D;
using engine::Vec3;

// Columns by rows: 80 tiles, each 50 by 30 points on the fixture's node.
constexpr engine::Size kCells{8.f, 10.f};
// The middle of the fixture's node. With kCells it is also a grid corner, at column 4, row 5.
const engine::Vec2 kCentre{200.f, 150.f};

// A running scene with one 400 by 300 node to run effects on.
class GridFixture : public ::testing::Test {
protected:
    GridFixture() {
        harness.runScene(engine::Scene::create());
        node = engine::Node::create();
        node->setContentSize({400.f, 300.f});
        harness.runningScene()->addChild(node);
    }
    // Runs `action` for `seconds` (it takes its first step in the next frame).
    void run(engine::Action* action, double seconds) {
        node->runAction(action);
        // Rounded, because a product such as 59.0 / 60.0 * 60.0 may come out just below 59 and a
        // bare cast would then lose a frame.
        harness.stepFrames(static_cast<unsigned>(std::lround(seconds * 60.0)));
    }
    // Every corner of the node's grid, rest positions and where they are now.
    std::vector<std::pair<Vec3, Vec3>> corners() const {
        std::vector<std::pair<Vec3, Vec3>> out;
        // Cells of a Grid3D share their corners, so kCells gives 9 x 11 = 99 of them; a
        // TiledGrid3D has four to a tile, 320 in all. Without a grid both casts give null and the
        // list stays empty.
        if (auto* g = dynamic_cast<Grid3D*>(node->getGrid())) {
            for (int i = 0; i <= g->columns(); ++i) {
                for (int j = 0; j <= g->rows(); ++j) {
                    out.emplace_back(g->originalVertex(i, j), g->vertex(i, j));
                }
            }
        } else if (auto* t = dynamic_cast<TiledGrid3D*>(node->getGrid())) {
            for (int i = 0; i < t->columns(); ++i) {
                for (int j = 0; j < t->rows(); ++j) {
                    const Quad3 &o = t->originalTile(i, j), &q = t->tile(i, j);
                    out.insert(out.end(), {{o.bl, q.bl}, {o.br, q.br}, {o.tl, q.tl}, {o.tr, q.tr}});
                }
            }
        }
        return out;
    }
    // Compares exactly, so an effect at rest has to give the very rest coordinates. With no
    // corners the answer is false.
    bool moved() const {
        const auto c = corners();
        return std::any_of(c.begin(), c.end(),
                           [](const auto& p) { return !(p.first == p.second); });
    }

    salon::test::Harness harness;
    // Borrowed: the running scene owns it as a child.
    engine::Node* node = nullptr;
};

// Holds a factory and not an action, because the table is built before any fixture and its harness
// exist, and each test needs a fresh action.
struct Effect {
    const char* name;
    std::function<engine::FiniteTimeAction*()> make; // lasting one second
};

// WithParamInterface adds the parameter without bringing in a second ::testing::Test base beside
// the fixture's.
class EveryEffect : public GridFixture, public ::testing::WithParamInterface<Effect> {};

// Each effect moves the picture while it runs (a quarter and half-way through), keeps
// every corner finite, and leaves the node drawn plainly once it is over.
TEST_P(EveryEffect, MovesThePictureAndEndsOnThePlainOne) {
    engine::FiniteTimeAction* effect = GetParam().make();
    run(effect, 0.25);
    ASSERT_NE(node->getGrid(), nullptr);
    EXPECT_TRUE(node->getGrid()->isActive());
    // Looked at twice, since an effect may happen to pass through rest at one of the two moments,
    // as a wave does at its zero.
    bool movedOnce = moved();
    harness.stepFrames(15);
    movedOnce = movedOnce || moved();
    EXPECT_TRUE(movedOnce) << "the picture never moved";
    for (const auto& [rest, now] : corners()) {
        EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z));
    }
    // 15 + 15 + 30 frames make up the full second, so the action must have ended and left the
    // node.
    harness.stepFrames(30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Either result will do: the grid is gone, or it is there but switched off.
    EXPECT_FALSE(node->getGrid() && node->getGrid()->isActive());
}

TEST_P(EveryEffect, StoppedMidwayLeavesThePlainPicture) {
    run(GetParam().make(), 0.5);
    // A stop has to switch the grid off just as the natural end does, or the node would stay drawn
    // through a half-bent grid.
    node->stopAllActions();
    EXPECT_FALSE(node->getGrid() && node->getGrid()->isActive());
}

TEST_P(EveryEffect, AClonePlaysTheSameWay) {
    engine::FiniteTimeAction* effect = GetParam().make();
    // Cloned before the original runs, so the copy cannot pick up any running state. The RefPtr
    // keeps it alive through the frames that pass before its own turn.
    engine::RefPtr<engine::FiniteTimeAction> copy(effect->clone());
    run(effect, 0.5);
    const auto first = corners();
    node->stopAllActions();
    run(copy.get(), 0.5);
    const auto second = corners();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Exact equality holds for the shaky and shuffling effects too, so their displacements
        // must not depend on draws that differ from one run to the next.
        EXPECT_EQ(first[k].second, second[k].second) << k;
    }
}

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

// Shapes at chosen moments, each against what the effect promises.
TEST_F(GridFixture, TilesFadeInTheirSweepsOrder) {
    // Bottom-left corner tile (0, 0), top-right one (7, 9): one goes first, the other last.
    const auto size = [this](int i, int j) {
        // A tile's width is the measure of how far it has faded, 0 meaning gone. The cast is
        // unchecked: a tile effect must have put its grid on the node first.
        const Quad3& q = static_cast<TiledGrid3D*>(node->getGrid())->tile(i, j);
        return q.br.x - q.bl.x;
    };
    // The flag tells whether the sweep starts at the bottom left, in which case tile (0, 0) must
    // be the narrower one at half time.
    const std::pair<std::function<engine::FiniteTimeAction*()>, bool> sweeps[] = {
        {[] { return engine::FadeOutTRTiles::create(1.f, kCells); }, true},
        {[] { return engine::FadeOutBLTiles::create(1.f, kCells); }, false},
        {[] { return engine::FadeOutUpTiles::create(1.f, kCells); }, true},
        {[] { return engine::FadeOutDownTiles::create(1.f, kCells); }, false}};
    for (const auto& [sweep, bottomFirst] : sweeps) {
        run(sweep(), 0.5);
        EXPECT_EQ(size(0, 0) < size(7, 9), bottomFirst);
        harness.stepFrames(30); // the end: the grid is off, its tiles all gone
        EXPECT_EQ(size(0, 0), 0.f);
        EXPECT_EQ(size(7, 9), 0.f);
    }
    EXPECT_FLOAT_EQ(engine::FadeOutTiles::left(0.f, 0.f), 1.f);
    EXPECT_FLOAT_EQ(engine::FadeOutTiles::left(1.f, 1.f), 0.f);
}

TEST_F(GridFixture, TurnOffTilesSwitchesOffAnEvenShareInASeededOrder) {
    // Plays the effect to its half, collects the tiles that have shrunk to no width, then lets it
    // finish so that the next call starts on an idle node.
    const auto offAt = [this](std::uint32_t seed) {
        run(engine::TurnOffTiles::create(1.f, kCells, seed), 0.5);
        std::set<int> off;
        auto* t = static_cast<TiledGrid3D*>(node->getGrid());
        for (int i = 0; i < t->columns(); ++i) {
            for (int j = 0; j < t->rows(); ++j) {
                const Quad3& q = t->tile(i, j);
                if (q.br.x == q.bl.x) {
                    // Column and row packed into one number, unique while there are at most 100
                    // rows: tile (3, 7) gives 307.
                    off.insert(i * 100 + j);
                }
            }
        }
        // 30 frames have run, so 31 more reach the end with one to spare.
        harness.stepFrames(31);
        return off;
    };
    const std::set<int> first = offAt(3);
    EXPECT_EQ(first.size(), 40u) << "half of 80 tiles";
    EXPECT_EQ(offAt(3), first);
    EXPECT_NE(offAt(4), first);
}

TEST_F(GridFixture, ShuffledTilesEndOnEachOthersPlaces) {
    engine::RefPtr<engine::ShuffleTiles> shuffle(engine::ShuffleTiles::create(1.f, kCells, 9));
    // Driven by hand, so that the effect can be held at exactly 1 before its end switches the grid
    // off.
    shuffle->startWithTarget(node);
    shuffle->update(1.f);
    // A multiset, because neighbouring tiles share corner positions. Equal sets mean that the
    // tiles only changed places, with none lost or doubled; moved() below rules out that all of
    // them stayed put.
    std::multiset<std::pair<long, long>> rest, now;
    for (const auto& [o, q] : corners()) {
        rest.insert({std::lround(o.x), std::lround(o.y)});
        now.insert({std::lround(q.x), std::lround(q.y)});
    }
    EXPECT_EQ(now, rest);
    EXPECT_TRUE(moved());
    shuffle->stop();
}

TEST_F(GridFixture, SplitStripsLeaveByAWholeSideAlternately) {
    // One frame short of the end, while the grid is still on: the strips are then 400 x 59 / 60 =
    // 393.3 points out.
    run(engine::SplitRows::create(1.f, 3), 59.0 / 60.0);
    harness.stepFrames(0);
    auto* t = static_cast<TiledGrid3D*>(node->getGrid());
    const float step = 400.f * 59.f / 60.f;
    // These tiles rest at x = 0, so the corner's x is the shift itself: rows 0 and 2 go right, row
    // 1 left.
    EXPECT_NEAR(t->tile(0, 0).bl.x, step, 0.1f);
    EXPECT_NEAR(t->tile(0, 1).bl.x, -step, 0.1f);
    EXPECT_NEAR(t->tile(0, 2).bl.x, step, 0.1f);
}

TEST_F(GridFixture, FlipIsEdgeOnHalfwayAndLensTouchesOnlyItsDisc) {
    run(engine::FlipX3D::create(1.f), 0.5);
    for (const auto& [rest, now] : corners()) {
        EXPECT_NEAR(now.x, 200.f, 1e-3f) << "edge-on: every corner over the centre line";
    }
    // The node has one grid, so the flip must be off it before the lens starts.
    node->stopAllActions();
    run(engine::Lens3D::create(1.f, kCells, kCentre, 100.f), 0.1);
    for (const auto& [rest, now] : corners()) {
        const float r = engine::Vec2(rest.x, rest.y).distance(kCentre);
        // Corners on the rim or beyond must not move at all. The one at the very centre falls in
        // neither branch, as it has no direction to be pushed in.
        if (r >= 100.f) {
            EXPECT_EQ(now, rest);
        } else if (r > 0.f) {
            EXPECT_GT(engine::Vec2(now.x, now.y).distance(kCentre), r) << "pushed outwards";
        }
    }
}

TEST_F(GridFixture, PageTurnLeavesNothingOfThePageOverItsAreaAtTheEnd) {
    engine::RefPtr<engine::PageTurn3D> page(engine::PageTurn3D::create(1.f, {24.f, 30.f}));
    page->startWithTarget(node);
    page->update(1.f);
    const engine::Vec2 corner{400.f, 0.f};
    const float diagonal = 500.f;
    // Unit vector from the bottom-right corner to the top-left one; the diagonal is sqrt(400² +
    // 300²) = 500.
    const engine::Vec2 dir{-400.f / diagonal, 300.f / diagonal};
    for (const auto& [rest, now] : corners()) {
        // The dot product tells how far a point has got along the diagonal. The page's farthest
        // point, (0, 300), gives 320 + 180 = 500, so any value from 500 up is off the page's area,
        // give or take the rounding.
        EXPECT_GE((now.x - corner.x) * dir.x + (now.y - corner.y) * dir.y, diagonal - 1e-2f);
    }
    // Going back to 0 must give the flat page exactly, with nothing of the finished turn left in
    // the corners.
    page->update(0.f);
    EXPECT_FALSE(moved());
    page->stop();
}

TEST_F(GridFixture, TheGridSizeIsKeptWithinBounds) {
    run(engine::Waves3D::create(1.f, {1e9f, std::nanf("")}, 1, 1.f), 0.1);
    ASSERT_NE(node->getGrid(), nullptr);
    // The huge width is cut to the upper bound, and NaN, for which every ordered comparison is
    // false, ends up as 1. Both corrections together give a single warning.
    EXPECT_EQ(node->getGrid()->columns(), GridBase::kMaxSide);
    EXPECT_EQ(node->getGrid()->rows(), 1);
    EXPECT_EQ(harness.warnings().size(), 1u);
}

TEST_F(GridFixture, ABareNodeGetsAWindowSizedGrid) {
    // Without a content size there is no area to divide, so the grid takes the window's, 768 by
    // 1024 in a default harness.
    node->setContentSize({0.f, 0.f});
    run(engine::Waves3D::create(1.f, kCells, 1, 1.f), 0.1);
    EXPECT_EQ(node->getGrid()->area(), engine::Rect(0.f, 0.f, 768.f, 1024.f));
}

// Waves moves the border corners; Liquid leaves them: taken over through ReuseGrid they
// stay where Waves left them, else they start from rest.
TEST_F(GridFixture, ReuseGridCarriesCornersIntoTheNextEffect) {
    for (const bool reuse : {true, false}) {
        engine::FiniteTimeAction* first = engine::Waves::create(0.5f, kCells, 1, 20.f, true, true);
        // The two arms of the conditional need a common pointer type, hence the cast to the base.
        engine::FiniteTimeAction* between =
            reuse ? static_cast<engine::FiniteTimeAction*>(engine::ReuseGrid::create(1))
                  : engine::DelayTime::create(0.f);
        // Waves lasts 0.5 s and the middle step takes no time, so 0.75 s is a quarter of the way
        // into Liquid.
        run(engine::Sequence::create({first, between, engine::Liquid::create(1.f, kCells, 1, 5.f)}),
            0.75);
        auto* g = static_cast<Grid3D*>(node->getGrid());
        // Column 0 is the left border. The corner must be away from rest with reuse and exactly at
        // rest without it.
        EXPECT_EQ(g->vertex(0, 3) == g->originalVertex(0, 3), !reuse) << reuse;
        // 45 of the sequence's 90 frames have run, so 60 more go past its end.
        harness.stepFrames(60);
        EXPECT_FALSE(node->getGrid()->isActive());
    }
}

TEST_F(GridFixture, StopGridLeavesARepeatingEffectDrawingNothing) {
    // At 0.5 s the 0.2 s effect is halfway through its third round.
    run(engine::RepeatForever::create(engine::Waves3D::create(0.2f, kCells, 1, 10.f)), 0.5);
    ASSERT_TRUE(node->getGrid()->isActive());
    run(engine::StopGrid::create(), 1.0 / 60.0);
    EXPECT_EQ(node->getGrid(), nullptr);
    harness.stepFrames(30); // the repetition goes on with a grid of its own, unseen
    // The repetition is the one action left: StopGrid took the grid away, not the action.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
}

} // namespace

/*
 * Plays an effect on a card and compares the picture with stored references at chosen moments of
 * its one second. A table of named factories feeds one parameterised test, so a new effect needs
 * only a row and its references. The test takes a plain picture first, starts the action, then
 * steps the engine from one checked moment to the next, drawing at each. The plain picture serves
 * twice: the moments under way must differ from it, and the frame after the effect must equal it.
 */
#include "EffectScenes.h"
#include "FrameCompare.h"
#include "RenderFixture.h"

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelGridEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using salon::render_test::downscale;
using salon::render_test::kReferenceDownscale;
using salon::render_test::kReferenceTolerance;
using salon::render_test::matchReference;
using salon::render_test::meanAbsDiff;
using salon::render_test::RenderFixture;

// Effects on the 320 by 400 card, lasting one second; positions in the card's points.
struct Effect {
    // Goes into the reference's file name through numbered(), together with the name, so changing
    // either one makes the test look for another file.
    int number;
    // Doubles as the test's own name, for which gtest takes only letters, digits and underscores,
    // and no duplicates.
    const char* name;
    // Called inside the test body, once the fixture's engine exists; the table itself is built
    // while tests are registered, before there is an engine.
    std::function<engine::Action*()> make;
    // Need not be sorted, since the test sorts them. 50 is added to whatever stands here, so
    // listing it would check the same picture twice.
    std::vector<int> percents; // besides the half-way point, where that shows little
};

// Shared by the rows that have no reason for another grid; ripple, twirl and lens pass their own
// finer ones, for example 20 by 24, twice as many each way.
const engine::Size kCells{10.f, 12.f};
// Least mean difference from the plain card (downscaled) of an effect's picture: a
// ripple that only lifts the card towards the eye changes it least.
constexpr double kChanged = 0.3;
// Off the card's centre: the quarters' edges meet there, and a lens or ripple about that
// point would move them along themselves.
const engine::Vec2 kMiddle{120.f, 250.f};

class GridFrames : public ::testing::TestWithParam<Effect> {};

// Each effect on the card: its pictures match their references and differ from the plain
// card; once it is over the frame is the plain one, exactly.
TEST_P(GridFrames, MatchTheirReferencesAndEndOnThePlainPicture) {
    // The reference stays valid for the whole test, as gtest owns the parameter.
    const Effect& e = GetParam();
    RenderFixture f;
    ASSERT_TRUE(f.canvas().ok()) << f.canvas().error();
    const salon::render_test::GridStage stage = salon::render_test::buildGridStage(f);
    f.run(stage.scene);
    f.frames(1);
    // Taken after one frame and before the action starts. Both later comparisons rest on it, so
    // nothing but the effect may change the scene from here on.
    const engine::Image plain = f.render();

    stage.card->runAction(e.make());
    // A copy, because the parameter is const and the list is extended and sorted.
    std::vector<int> percents = e.percents;
    percents.push_back(50);
    // Time only runs forward, so the moments must rise: an earlier one after a later one would
    // give a negative step, which frames() ignores, and the wrong picture would be compared.
    std::sort(percents.begin(), percents.end());
    int done = 0;
    for (const int percent : percents) {
        // Sixty frames stand for the effect's one second. With {25} the list becomes 25 and 50, so
        // the frames are 15 and 30 and the loop steps 15 and then 15 more. The division drops
        // fractions.
        const int frame = percent * 60 / 100;
        f.frames(frame - done);
        done = frame;
        const engine::Image picture = f.render();
        // The percentage ends the name, so the moments of one effect have separate references.
        const auto result =
            matchReference("grid/" + salon::render_test::numbered(e.number, e.name) + "-" +
                               std::to_string(percent),
                           picture);
        // EXPECT rather than ASSERT, so one bad moment does not hide the results of the later
        // ones.
        EXPECT_TRUE(result.ok) << result.message;
        // Guards against a reference that was itself made from a card standing still: such a
        // picture would match and still prove nothing.
        EXPECT_GT(meanAbsDiff(downscale(picture, kReferenceDownscale),
                              downscale(plain, kReferenceDownscale)),
                  kChanged)
            << percent << "%: the card did not change";
    }
    // Brings the total to exactly 60 frames: after a last check at frame 30, another 30.
    f.frames(60 - done);
    // Checked before the last picture, so that a plain look comes from an action that has ended
    // and not from one passing through a flat moment.
    EXPECT_EQ(stage.card->numberOfRunningActions(), 0u);
    // Compared at full size, without downscaling, so a single differing pixel is enough to fail.
    EXPECT_EQ(meanAbsDiff(f.render(), plain), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Every, GridFrames,
    ::testing::Values(
        Effect{0, "Shaky3D", [] { return QelShaky3D::applyShaky3D(1.f, kCells, 8, false); }, {}},
        Effect{1, "Waves3D", [] { return QelWaves3D::applyWaves3D(1.f, kCells, 2, 40.f); }, {}},
        Effect{2, "FlipX3D", [] { return QelFlipX3D::applyFlipX3D(1.f); }, {25}},
        Effect{3, "FlipY3D", [] { return QelFlipY3D::applyFlipY3D(1.f); }, {25}},
        Effect{4,
               "Ripple3D",
               [] {
                   return QelRipple3D::applyRipple3D(1.f, {20, 24}, kMiddle, 260.f, 2, 240.f);
               },
               {}},
        Effect{5, "Liquid", [] { return QelLiquid::applyLiquid(1.f, kCells, 2, 20.f); }, {}},
        Effect{
            6, "Waves", [] { return QelWaves::applyWaves(1.f, kCells, 2, 20.f, true, true); }, {}},
        Effect{7,
               "Twirl",
               [] {
                   return QelTwirl::applyTwirl(1.f, {16, 20}, kMiddle, 1, 2.f);
               },
               {}},
        Effect{8,
               "ShakyTiles3D",
               [] { return QelShakyTiles3D::applyShakyTiles3D(1.f, kCells, 8, false); },
               {}},
        Effect{9,
               "ShatteredTiles3D",
               [] { return QelShatteredTiles3D::applyShatteredTiles3D(1.f, kCells, 12, false); },
               {}},
        Effect{10,
               "ShuffleTiles",
               [] { return QelShuffleTiles::applyShuffleTiles(1.f, kCells, 3); },
               {}},
        Effect{11,
               "FadeOutTRTiles",
               [] { return QelFadeOutTRTiles::applyFadeOutTRTiles(1.f, kCells); },
               {}},
        Effect{12,
               "FadeOutBLTiles",
               [] { return QelFadeOutBLTiles::applyFadeOutBLTiles(1.f, kCells); },
               {}},
        Effect{13,
               "FadeOutUpTiles",
               [] { return QelFadeOutUpTiles::applyFadeOutUpTiles(1.f, kCells); },
               {}},
        Effect{14,
               "FadeOutDownTiles",
               [] { return QelFadeOutDownTiles::applyFadeOutDownTiles(1.f, kCells); },
               {}},
        Effect{15,
               "TurnOffTiles",
               [] { return QelTurnOffTiles::applyTurnOffTiles(1.f, kCells, 3); },
               {}},
        Effect{16,
               "WavesTiles3D",
               [] { return QelWavesTiles3D::applyWavesTiles3D(1.f, kCells, 2, 80.f); },
               {}},
        Effect{17,
               "JumpTiles3D",
               [] { return QelJumpTiles3D::applyJumpTiles3D(1.f, kCells, 1, 60.f); },
               {}},
        Effect{18, "SplitRows", [] { return QelSplitRows::applySplitRows(1.f, 5); }, {}},
        Effect{19, "SplitCols", [] { return QelSplitCols::applySplitCols(1.f, 5); }, {}},
        Effect{20,
               "Lens3D",
               [] {
                   return QelLens3D::applyLens3D(1.f, {20, 24}, kMiddle, 170.f);
               },
               {}}),
    [](const ::testing::TestParamInfo<Effect>& info) { return std::string(info.param.name); });

} // namespace

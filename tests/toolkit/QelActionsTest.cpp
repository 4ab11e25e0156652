/*
 * Checks the action wrappers and the numbered entry effects by running them on a real sprite and
 * reading its position, rotation and scale at chosen times. Stage sets up a scene with one sprite
 * at (100, 200); a test applies an action, advances the fixture's clock and compares. Many waits
 * add one frame of 1/60 s so that rounding in the summed frame times cannot leave an action just
 * short of its end. Effects 0 to 7 are driven from a table, while the shake, pulse and squash have
 * tests of their own.
 */
#include "toolkit/QelActions.h"
#include "app/AppFixture.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelActionEffects.h"
#include "toolkit/QelImage.h"

#include <gtest/gtest.h>

namespace {

using salon::test::AppFixture;

// A sprite in a running scene on a window of the given size.
struct Stage {
    explicit Stage(engine::Size window = {768, 1024}) : app(window) {
        // The design size equals the window size, so positions are in window units and the
        // expected offsets can be read straight from the window's width and height.
        app.director().setDesignResolutionSize(window.width, window.height,
                                               engine::ResolutionPolicy::ShowAll);
        engine::Scene* scene = engine::Scene::create();
        app.director().runWithScene(scene);
        sprite = QelImage::imageAdd(scene, "play_portrait.png", 100, 200);
    }
    // Declared before the sprite and built before the constructor body, which needs the director
    // it provides.
    AppFixture app;
    engine::Sprite* sprite = nullptr;
};

TEST(QelActions, RotateToTiltsAndComesBack) {
    Stage s;
    QelImage::applyAction(s.sprite,
                          QelSequence::applySequence(QelRotateTo::applyRotate(0.5f, 30),
                                                     QelRotateTo::applyRotate(0.5f, 0), nullptr));
    // 50 steps of 0.01 s reach the end of the first half-second turn, where the tilt peaks. The
    // next 51 include one spare step, so the return has fully ended.
    s.app.steps(50, 0.01);
    EXPECT_NEAR(s.sprite->getRotation(), 30.f, 0.01f);
    s.app.steps(51, 0.01);
    EXPECT_FLOAT_EQ(s.sprite->getRotation(), 0.f);
}

TEST(QelActions, RotateByAddsUp) {
    Stage s;
    QelImage::applyAction(s.sprite,
                          QelSequence::applySequence(QelRotateBy::applyRotate(0.5f, 180),
                                                     QelRotateBy::applyRotate(0.5f, 180), nullptr));
    s.app.seconds(1.1);
    // Two relative turns of 180 add up to 360, and the angle is not wrapped back to 0.
    EXPECT_FLOAT_EQ(s.sprite->getRotation(), 360.f);
}

TEST(QelActions, SequenceStopsAtTheClosingNull) {
    Stage s;
    int calls = 0;
    QelImage::applyAction(s.sprite,
                          QelSequence::applySequence(QelCallFunc::applyCallFunc([&] { ++calls; }),
                                                     nullptr, QelMoveTo::applyMove(0.1f, 0, 0)));
    // Five times as long as the 0.1 s move would need, so had it been kept the sprite would now be
    // at (0, 0).
    s.app.seconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.sprite->getPosition(), engine::Vec2(100, 200)) << "the move after null is ignored";
}

TEST(QelActions, SpawnRunsSideBySide) {
    Stage s;
    QelImage::applyAction(s.sprite,
                          QelSpawn::applySpawn(QelMoveTo::applyMove(0.5f, 10, 20),
                                               QelScaleTo::applyScale(0.5f, 2, 3), nullptr));
    // Move and scale last 0.5 s each; run one after the other they would need a full second, so
    // both being finished here shows that they overlap.
    s.app.seconds(0.5 + 1.0 / 60);
    EXPECT_EQ(s.sprite->getPosition(), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(s.sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(s.sprite->getScaleY(), 3);
}

TEST(QelActions, RepeatForeverKeepsGoing) {
    Stage s;
    int calls = 0;
    QelImage::applyAction(s.sprite, QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                                        QelDelayTime::applyDelayTime(0.1f),
                                        QelCallFunc::applyCallFunc([&] { ++calls; }), nullptr)));
    // Ten rounds of 0.1 s fit in one second; the extra frame makes sure the tenth call has
    // happened, while the eleventh is not due until 1.1 s.
    s.app.seconds(1.0 + 1.0 / 60);
    EXPECT_EQ(calls, 10);
    // The repeat and everything nested in it count as a single running action on the sprite.
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 1u);
}

struct MoveEffect {
    int effect;
    engine::Vec2 start; // right after the call
    engine::Vec2 end;   // once the movement is over
};

class EntryMove : public ::testing::TestWithParam<MoveEffect> {};

TEST_P(EntryMove, StartsAndEndsWhereTheEffectSays) {
    Stage s;
    const MoveEffect c = GetParam();
    // Arguments are the sprite, a duration of 1 s, a delay of 0.25 s and the effect number. The
    // start position has to be in place as soon as the call returns, before a frame runs.
    ASSERT_NE(QelActionEffects::QelEntryAction(s.sprite, 1.0f, 0.25f, c.effect), nullptr);
    EXPECT_EQ(s.sprite->getPosition(), c.start);
    s.app.seconds(0.2);
    EXPECT_EQ(s.sprite->getPosition(), c.start) << "still waiting out the delay";
    // Brings the total to about 1.267 s, just past the 1.25 s that delay and movement take
    // together.
    s.app.seconds(1.05 + 1.0 / 60);
    EXPECT_EQ(s.sprite->getPosition(), c.end);
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 0u);
}

// Offsets are one whole window from (100, 200): 200 + 1024 = 1224, 200 - 1024 = -824, 100 - 768 =
// -668 and 100 + 768 = 868. Effects 0 to 3 come in from there; 4 to 7 leave towards the same
// points.
INSTANTIATE_TEST_SUITE_P(Effects, EntryMove,
                         ::testing::Values(MoveEffect{0, {100, 1224}, {100, 200}},
                                           MoveEffect{1, {100, -824}, {100, 200}},
                                           MoveEffect{2, {-668, 200}, {100, 200}},
                                           MoveEffect{3, {868, 200}, {100, 200}},
                                           MoveEffect{4, {100, 200}, {100, 1224}},
                                           MoveEffect{5, {100, 200}, {100, -824}},
                                           MoveEffect{6, {100, 200}, {-668, 200}},
                                           MoveEffect{7, {100, 200}, {868, 200}}));

TEST(QelEntryAction, DropFromTopReturnsWithinOneSecond) {
    Stage s;
    QelActionEffects::QelEntryAction(s.sprite, 1.0f, 0.0f, 0);
    EXPECT_EQ(s.sprite->getPosition(), engine::Vec2(100, 1224));
    s.app.seconds(1.0 + 1.0 / 60);
    EXPECT_EQ(s.sprite->getPosition(), engine::Vec2(100, 200));
}

TEST(QelEntryAction, BackOutOvershootsBeforeSettling) {
    Stage s;
    QelActionEffects::QelEntryAction(s.sprite, 1.0f, 0.0f, 0);
    // Begins at the effect's starting height, so the minimum can only come from the movement
    // itself. Sampling each frame is needed because the dip below 200 is gone by the end.
    float lowest = 1224;
    for (int i = 0; i < 61; ++i) {
        s.app.frames(1);
        lowest = std::min(lowest, s.sprite->getPositionY());
    }
    EXPECT_LT(lowest, 200.f);
    EXPECT_FLOAT_EQ(s.sprite->getPositionY(), 200.f);
}

TEST(QelEntryAction, ShakePassesItsFirstJoltAndRestsAtTheStart) {
    Stage s;
    QelActionEffects::QelEntryAction(s.sprite, 0.1f, 0.2f, 9);
    // Frames of 0.01 s land exactly on 0.23 s, where the first jolt ends.
    s.app.steps(23, 0.01);
    // The first jolt moves the sprite by 3 on both axes, from (100, 200) to (103, 203).
    EXPECT_NEAR(s.sprite->getPositionX(), 103.f, 0.05f);
    EXPECT_NEAR(s.sprite->getPositionY(), 203.f, 0.05f);
    s.app.steps(3, 0.01); // the second jolt: back on x, 4 below the start
    EXPECT_NEAR(s.sprite->getPositionX(), 100.f, 0.05f);
    EXPECT_NEAR(s.sprite->getPositionY(), 196.f, 0.05f);
    // 23 + 3 + 41 steps make 0.67 s, so the shake runs far beyond the 0.3 s that the passed 0.1
    // and 0.2 add up to.
    s.app.steps(41, 0.01);
    EXPECT_NE(s.sprite->getPosition(), engine::Vec2(100, 200)) << "still shaking at 0.67 s";
    s.app.steps(2, 0.01);
    EXPECT_EQ(s.sprite->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 0u);
}

TEST(QelEntryAction, ShakeFollowsTheWindowRatio) {
    Stage s({1536, 1024});
    QelActionEffects::QelEntryAction(s.sprite, 0.1f, 0.0f, 9);
    s.app.steps(3, 0.01);
    // The window is twice 768 wide but still 1024 high, so the jolt of 3 doubles to 6 on x and
    // stays 3 on y.
    EXPECT_NEAR(s.sprite->getPositionX(), 106.f, 0.05f);
    EXPECT_NEAR(s.sprite->getPositionY(), 203.f, 0.05f);
}

TEST(QelEntryAction, PulseAndSquashEndAtTheMeanRatio) {
    // The width ratio is 1536 / 768 = 2 and the height ratio 1024 / 1024 = 1, which averages to
    // 1.5.
    Stage s({1536, 1024}); // mean ratio 1.5
    QelActionEffects::QelEntryAction(s.sprite, 0.5f, 8);
    s.app.seconds(0.5 + 1.0 / 60);
    // The low point of the pulse is 0.8 of the mean ratio: 0.8 * 1.5 = 1.2. The tolerance leaves
    // room for the frame past 0.5 s.
    EXPECT_NEAR(s.sprite->getScale(), 1.2f, 0.05f);
    s.app.seconds(0.5);
    EXPECT_FLOAT_EQ(s.sprite->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(s.sprite->getScaleY(), 1.5f);

    QelActionEffects::QelEntryAction(s.sprite, 0.2f, 5.0f, 10); // the delay is not used
    s.app.seconds(0.2 + 1.0 / 60);
    // Only x is squeezed, to 0.9 * 1.5 = 1.35. Had the 5 s delay been honoured, x would still be
    // 1.5 at this moment.
    EXPECT_NEAR(s.sprite->getScaleX(), 1.35f, 0.02f);
    EXPECT_NEAR(s.sprite->getScaleY(), 1.5f, 0.02f);
    s.app.seconds(0.4);
    EXPECT_FLOAT_EQ(s.sprite->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(s.sprite->getScaleY(), 1.5f);
}

TEST(QelEntryAction, NumbersOutsideTheTableDoNothing) {
    Stage s;
    // Effect 10 is the highest number used above; 11 is the first one past it. Both the long and
    // the short overload must return null and leave the sprite alone.
    for (int effect : {11, 12, -1, 1000}) {
        EXPECT_EQ(QelActionEffects::QelEntryAction(s.sprite, 1.f, 0.f, effect), nullptr);
        EXPECT_EQ(QelActionEffects::QelEntryAction(s.sprite, effect), nullptr);
    }
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(s.sprite->getPosition(), engine::Vec2(100, 200));
}

TEST(QelEntryAction, WorksOnButtonsAndHolders) {
    Stage s;
    engine::MenuItemImage* button = engine::MenuItemImage::create("play_portrait.png", "", {});
    engine::Menu* holder = engine::Menu::create({button});
    s.app.scene()->addChild(holder);
    holder->setPosition(50, 60);
    QelActionEffects::QelEntryAction(holder, 0.5f, 1);
    // Offsets apply to the node's own position: 60 - 1024 = -964 for the holder, and 0 - 768 =
    // -768 for the button, measured inside its holder.
    EXPECT_EQ(holder->getPosition(), engine::Vec2(50, -964));
    QelActionEffects::QelEntryAction(button, 0.5f, 0.f, 2);
    EXPECT_EQ(button->getPosition(), engine::Vec2(-768, 0));
    s.app.seconds(0.5 + 1.0 / 60);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(button->getPosition(), engine::Vec2(0, 0));
}

} // namespace

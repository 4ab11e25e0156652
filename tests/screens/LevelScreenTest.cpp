/*
 * Plays the activity select screen on a virtual clock, from the growing and spinning icons to the
 * activity that a tap opens. Select opens the scene and keeps its start time. Icons refuse taps
 * until 1.8 s, while the back button and back key work earlier. A new screen is looked up after
 * one more frame, which lets the change of scene take effect.
 */
#include "screens/GameFixture.h"

#include "base/SharedState.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "screens/LevelScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using salon::test::GameFixture;

struct Select : GameFixture {
    explicit Select(engine::Size win = {768, 1024}) : GameFixture(win) {}
    LevelScreen* open() {
        run(LevelScreen::scene());
        start = now();
        return screen<LevelScreen>();
    }
    double start = 0;
};

TEST(LevelScreen, CreationAsksTheHostStoresAGirlAndReports) {
    Select s;
    LevelScreen* ls = s.open();
    ASSERT_NE(ls, nullptr);
    EXPECT_EQ(ls->className(), "LevelScreen");
    EXPECT_EQ(s.hostMethods(),
              (std::vector<std::string>{"showInterstitialAd", "mainScreenFalse", "showMore"}));
    // The log shows the value found on entry, 0 for no girl; creation then stores girl 1 in its
    // place.
    EXPECT_TRUE(s.app.logged("selected character_no = 0"));
    EXPECT_EQ(character_no, 1);
    EXPECT_TRUE(s.reported("Level_Screen"));
    EXPECT_FLOAT_EQ(ls->getScaleX(), 1.05f);
    // No frame has run yet, so the icons are still at the start of their growth.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(ls->icon(k)->getScale(), 0.f) << k;
    }
    EXPECT_EQ(ls->icon(1)->getZOrder(), 200);
    EXPECT_EQ(ls->icon(6)->getZOrder(), 2);
}

TEST(LevelScreen, IconsGrowThenSpinOneTurnNeighboursOppositeWays) {
    // 1536 by 1024: the icons overshoot to 2.2 and settle at the height ratio 1.
    Select s({1536, 1024});
    LevelScreen* ls = s.open();
    float peak = 0;
    // The overshoot lasts a short while, so the scale is sampled after every frame and the largest
    // value kept.
    while (s.now() < s.start + 1.0) {
        s.frames(1);
        peak = std::max(peak, ls->icon(3)->getScale());
    }
    EXPECT_NEAR(peak, 2.2f, 0.01f);
    s.until(s.start, 2.05);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(ls->icon(k)->getScaleX(), 1.f) << k;
        EXPECT_FLOAT_EQ(ls->icon(k)->getScaleY(), 1.f) << k;
        // Odd icons end at 360 degrees and even ones at -360, so neighbours in a row turn opposite
        // ways.
        EXPECT_FLOAT_EQ(ls->icon(k)->getRotation(), k % 2 ? 360.f : -360.f) << k;
    }
}

TEST(LevelScreen, TapsAreRefusedBeforeOnePointEightSeconds) {
    Select s;
    LevelScreen* ls = s.open();
    s.until(s.start, 1.7);
    s.tap(224, 772);
    EXPECT_EQ(s.screenName(), "LevelScreen");
    EXPECT_FALSE(ls->isTouchEnabled());
    s.until(s.start, 1.85);
    s.tap(224, 772);
    s.frames(1);
    EXPECT_EQ(s.screenName(), "MakeOver_1");
}

// An icon's design point and the class name of the screen it must open.
struct IconCase {
    int icon;
    float x, y;
    const char* scene;
};

class LevelScreenIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(LevelScreenIcon, OpensItsActivityWithAClick) {
    const IconCase c = GetParam();
    Select s;
    s.open();
    s.seconds(2.1);
    s.down(c.x, c.y);
    // Sound and host call are checked right after the press, before the finger lifts.
    EXPECT_EQ(s.app.audio->effectPlays("Button_press.m4a"), 1);
    const auto methods = s.hostMethods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "hideMore"), methods.end());
    s.frames(1);
    EXPECT_EQ(s.screenName(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    EachIcon, LevelScreenIcon,
    ::testing::Values(IconCase{1, 224, 772, "MakeOver_1"}, IconCase{2, 543, 772, "MakeUp_2"},
                      IconCase{3, 224, 485, "Hair_spa_3"}, IconCase{4, 543, 485, "Back_spa_4"},
                      IconCase{5, 224, 199, "hair_salon_5"}, IconCase{6, 543, 199, "DressUp_6"}));

TEST(LevelScreen, ATapOnNoIconLeavesTouchOn) {
    Select s;
    LevelScreen* ls = s.open();
    s.seconds(2.1);
    // The columns lie at 224 and 543 and the nearest rows at 772 and 485, so their middle is about
    // 384, 629.
    s.tap(384, 630); // between the columns and the rows
    EXPECT_EQ(s.screenName(), "LevelScreen");
    EXPECT_TRUE(ls->isTouchEnabled());
    EXPECT_EQ(s.app.audio->effectPlays("Button_press.m4a"), 0);
}

TEST(LevelScreen, OverlappingIconsChooseTheLowerNumber) {
    Select s;
    LevelScreen* ls = s.open();
    s.until(s.start, 1.85);
    // While they turn, icons 1 and 2 overlap between the columns.
    const engine::Vec2 p = s.window(384, 772);
    // A turning icon's bounding box widens, so both boxes reach the midpoint for a few frames
    // only. The loop stops at the first such frame, and the touch must follow at once. The 2.0 s
    // limit keeps a changed layout from looping forever.
    while (!(ls->icon(1)->boundingBox().containsPoint(p) &&
             ls->icon(2)->boundingBox().containsPoint(p))) {
        ASSERT_LT(s.now(), s.start + 2.0) << "the icons never overlapped";
        s.frames(1);
    }
    s.down(384, 772);
    s.frames(1);
    EXPECT_EQ(s.screenName(), "MakeOver_1");
}

TEST(LevelScreen, BackButtonWorksBeforeTheIconsHaveGrown) {
    Select s;
    s.open();
    // Two frames in, the icons still refuse taps; the back button is not held by that delay.
    s.frames(2);
    s.tap(670, 935);
    EXPECT_EQ(s.app.audio->effectPlays("Button_press.m4a"), 1);
    s.frames(1);
    EXPECT_EQ(s.screenName(), "HelloWorld");
}

TEST(LevelScreen, BackKeyReturnsToTheTitleWithoutAClick) {
    Select s;
    s.open();
    s.frames(1);
    s.back();
    s.frames(1);
    EXPECT_EQ(s.screenName(), "HelloWorld");
    // The key takes the same way back as the button but without its click.
    EXPECT_EQ(s.app.audio->effectPlays("Button_press.m4a"), 0);
}

} // namespace

// The settings button, its two-button panel, the sound switch and leaving for the list.
#include "screens/GameFixture.h"

#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeup/MakeUp_2.h"
#include "base/SharedState.h"
#include "engine/actions/DelayTime.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

namespace {

using salon::test::GameFixture;

// Design points on the 768 by 1024 layout. Taps take them as they are, while node positions are
// compared after window() has scaled them: on a 384 by 768 window (85, 930) becomes (42.5, 697.5).
constexpr float kSettingX = 85, kSettingY = 930;
constexpr float kLevelX = 85, kLevelY = 790;
constexpr float kSoundX = 85, kSoundY = 660;

// A scene past its intro, on a window whose ratios differ (sx 0.5, sy 0.75).
struct Activity : GameFixture {
    // Hair_spa_3 is the default scene, so a test that names no scene checks that scene's settings.
    explicit Activity(engine::Scene* (*make)() = &Hair_spa_3::scene, engine::Size win = {384, 768})
        : GameFixture(win) {
        // Started before the scene exists, so that the sound switch has music to pause and resume.
        app.audio->playBackgroundMusic("twinkla makeover BGM.mp3", true);
        run(make());
        scene = screen<ActivityScene>();
        // Just beyond the 4.0 s touch delay of the scenes used here; any earlier and the taps
        // would be ignored.
        seconds(4.1);
    }
    int settingPresses() { return app.audio->effectPlays("setting button.mp3"); }
    // Gives the picture's file name, or an empty string when the button's image is not a sprite.
    std::string image(engine::MenuItemImage* b, bool selected = false) {
        auto* s =
            dynamic_cast<engine::Sprite*>(selected ? b->getSelectedImage() : b->getNormalImage());
        return s ? s->imageFile() : "";
    }
    ActivityScene* scene = nullptr;
};

// The flip has two halves: the button is folded flat by 0.55 s and stands at its resting scale by
// 1.25 s. The panel's own buttons stay hidden meanwhile.
TEST(SettingsPanel, SettingsButtonFlipsOpenAtCreation) {
    GameFixture g({384, 768});
    g.run(Hair_spa_3::scene());
    auto* scene = g.screen<ActivityScene>();
    engine::MenuItemImage* button = scene->settingButton();
    EXPECT_EQ(scene->settingMenu()->getPosition(), g.window(kSettingX, kSettingY));
    EXPECT_EQ(scene->settingMenu()->getZOrder(), 10);
    EXPECT_FALSE(scene->levelButton()->isVisible());
    EXPECT_FALSE(scene->soundButton()->isVisible());
    // Waiting far below the screen until the panel first opens.
    EXPECT_LT(scene->levelMenu()->getPositionY(), -100000);
    g.seconds(0.55);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.f);
    g.seconds(0.7);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.48f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.65f);
}

// Runs one full cycle against the clock: open, a press too early, close, and the wait until the
// menus are gone. Each wait is chosen to land on one side of the 1.1 s lock or the 0.6 s
// departure.
TEST(SettingsPanel, OpensOnceForTwoPressesWithinTheLockAndClosesOffScreen) {
    Activity a;
    a.tap(kSettingX, kSettingY);
    EXPECT_TRUE(a.scene->isPanelOpen());
    EXPECT_EQ(a.settingPresses(), 1);
    EXPECT_TRUE(a.scene->levelButton()->isVisible());
    EXPECT_EQ(a.scene->levelMenu()->getPosition(), a.window(kLevelX, kLevelY));
    EXPECT_EQ(a.scene->soundMenu()->getPosition(), a.window(kSoundX, kSoundY));

    // A second press within 1.1 s is ignored.
    a.seconds(0.9);
    a.tap(kSettingX, kSettingY);
    EXPECT_TRUE(a.scene->isPanelOpen());
    EXPECT_EQ(a.settingPresses(), 1);
    // Now about 1.25 s after the opening press, so the lock has ended and the buttons have
    // finished unfolding; the next press counts again.
    a.seconds(0.35);
    EXPECT_FLOAT_EQ(a.scene->levelButton()->getScaleX(), 0.48f);
    EXPECT_FLOAT_EQ(a.scene->soundButton()->getScaleY(), 0.65f);

    // Closing: the buttons fold flat, and 0.6 s after the press the menus leave.
    a.tap(kSettingX, kSettingY);
    const double closed = a.now();
    EXPECT_FALSE(a.scene->isPanelOpen());
    EXPECT_EQ(a.settingPresses(), 2);
    // Shortly before the 0.6 s mark: already flat, yet still in place, so the fold is seen to its
    // end before the menu jumps away.
    a.until(closed, 0.55);
    EXPECT_FLOAT_EQ(a.scene->levelButton()->getScaleY(), 0.f);
    EXPECT_EQ(a.scene->levelMenu()->getPosition(), a.window(kLevelX, kLevelY));
    a.until(closed, 0.75);
    EXPECT_EQ(a.scene->levelMenu()->getPosition(), a.window(12000, 12000));
    EXPECT_EQ(a.scene->soundMenu()->getPosition(), a.window(12000, 12000));
    a.until(closed, 1.25);
    // The window's ratios are 0.5 and 0.75, so their mean is 0.625. The folded button has its
    // scale back by now, although its menu is off screen.
    EXPECT_FLOAT_EQ(a.scene->soundButton()->getScaleX(), 0.625f); // the mean ratio
    // Nothing is left on screen to press.
    a.tap(kLevelX, kLevelY);
    EXPECT_EQ(a.app.audio->effectPlays("Button_press.m4a"), 0);
}

// Two seconds is halfway through the 4 s intro. The press sound stands in for the press itself:
// none played means the handler did not run.
TEST(SettingsPanel, SettingsIgnoredDuringTheIntro) {
    GameFixture g;
    g.run(MakeOver_1::scene());
    g.seconds(2.0);
    g.tap(kSettingX, kSettingY);
    EXPECT_EQ(g.app.audio->effectPlays("setting button.mp3"), 0);
}

// One scene and whether its sound button clicks when pressed, which differs between activities.
struct SoundCase {
    engine::Scene* (*scene)();
    bool click;
};

class SettingsSound : public ::testing::TestWithParam<SoundCase> {};

// Switches the sound off and on again, and checks after each press that the shared flag, the
// picture, the effects volume and the music agree.
TEST_P(SettingsSound, TogglesMusicEffectsAndTheNormalPictureOnly) {
    const SoundCase c = GetParam();
    Activity a(c.scene);
    EXPECT_EQ(a.image(a.scene->soundButton()), "sound-on.png");
    a.tap(kSettingX, kSettingY);
    // Outlasts both the unfolding and the lock, so the sound button is at rest when it is tapped.
    a.seconds(1.3);

    a.tap(kSoundX, kSoundY);
    EXPECT_FALSE(music);
    EXPECT_EQ(a.image(a.scene->soundButton()), "sound-off.png");
    // Only the normal image is swapped; the selected one keeps the sound-on picture in both
    // states.
    EXPECT_EQ(a.image(a.scene->soundButton(), true), "sound-on.png");
    EXPECT_FLOAT_EQ(a.app.audio->effectsVolume(), 0.f);
    // Paused rather than stopped, which is what lets the second press bring the music back.
    EXPECT_TRUE(a.app.audio->isMusicPaused());

    a.tap(kSoundX, kSoundY);
    EXPECT_TRUE(music);
    EXPECT_EQ(a.image(a.scene->soundButton()), "sound-on.png");
    EXPECT_FLOAT_EQ(a.app.audio->effectsVolume(), 1.f);
    EXPECT_TRUE(a.app.audio->isBackgroundMusicPlaying());
    // Two presses give two clicks in a scene that clicks, so the press that mutes the effects is
    // counted too.
    EXPECT_EQ(a.app.audio->effectPlays("Button_press.m4a"), c.click ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(ClickOrNot, SettingsSound,
                         ::testing::Values(SoundCase{&MakeOver_1::scene, true},
                                           SoundCase{&Hair_spa_3::scene, false}));

// A new scene reads the flag only to pick the button's picture. The volume of 0.5 is neither of
// the values the switch sets, so any write during creation would show.
TEST(SettingsPanel, SoundOffAtCreationLeavesVolumeAndMusicAlone) {
    GameFixture g;
    g.app.audio->playBackgroundMusic("twinkla makeover BGM.mp3", true);
    g.app.audio->pauseBackgroundMusic();
    g.app.audio->setEffectsVolume(0.5f);
    // Set before the scene is built, because the picture is chosen at creation.
    music = false;
    g.run(MakeOver_1::scene());
    auto* scene = g.screen<ActivityScene>();
    auto* normal = dynamic_cast<engine::Sprite*>(scene->soundButton()->getNormalImage());
    EXPECT_EQ(normal->imageFile(), "sound-off.png");
    EXPECT_FLOAT_EQ(g.app.audio->effectsVolume(), 0.5f);
    EXPECT_TRUE(g.app.audio->isMusicPaused());
}

// Leaving is delayed by 2 s, and during that time neither the settings nor the sound button may
// react.
TEST(SettingsPanel, LevelLeavesAfterTwoSecondsAndIgnoresEverythingMeanwhile) {
    Activity a(&MakeOver_1::scene);
    a.tap(kSettingX, kSettingY);
    // Pressed within the settings lock: the lock's end must not wake the settings again.
    a.seconds(0.3);
    a.tap(kLevelX, kLevelY);
    const double pressed = a.now();
    EXPECT_EQ(a.app.audio->effectPlays("Button_press.m4a"), 1);
    EXPECT_FALSE(a.scene->isTouchEnabled());
    // The settings lock began 0.3 s before this press and ends about 0.8 s after it, so at 1.5 s
    // it is over and only the leaving itself can be blocking the taps.
    a.until(pressed, 1.5);
    a.tap(kSettingX, kSettingY);
    a.tap(kSoundX, kSoundY);
    EXPECT_EQ(a.settingPresses(), 1);
    EXPECT_TRUE(music);
    a.until(pressed, 1.95);
    EXPECT_EQ(a.screenName(), "MakeOver_1");
    // The select screen has taken over by now, so the check goes through the fixture and not
    // through the old scene pointer.
    a.until(pressed, 2.05);
    EXPECT_EQ(a.screenName(), "LevelScreen");
}

TEST(SettingsPanel, OnlyTheHairSpaStopsItsLayerActionsOnLeaving) {
    for (auto [make, stops] :
         {std::pair{&Hair_spa_3::scene, true}, std::pair{&MakeOver_1::scene, false}}) {
        Activity a(make);
        // Thirty seconds is far longer than the test runs, so the action can only disappear by
        // being stopped. A count of 1 also shows that leaving adds no action of its own to the
        // layer.
        a.scene->runAction(engine::DelayTime::create(30));
        a.tap(kSettingX, kSettingY);
        a.seconds(1.2);
        a.tap(kLevelX, kLevelY);
        EXPECT_EQ(a.scene->numberOfRunningActions(), stops ? 0u : 1u);
    }
}

// Hiding is asked of both scenes, but only the makeover obeys; showing must leave either one with
// a button that works.
TEST(SettingsPanel, HiddenWhileDraggingOnlyWhereTheRowSaysSo) {
    for (auto [make, hides] :
         {std::pair{&MakeOver_1::scene, true}, std::pair{&MakeUp_2::scene, false}}) {
        Activity a(make);
        a.scene->setting_btn_hide();
        EXPECT_EQ(a.scene->settingButton()->isVisible(), !hides);
        EXPECT_FALSE(a.scene->levelButton()->isVisible() && hides);
        if (hides) {
            // A hidden settings button cannot be pressed.
            a.tap(kSettingX, kSettingY);
            EXPECT_EQ(a.settingPresses(), 0);
        }
        a.scene->setting_btn_show();
        EXPECT_TRUE(a.scene->settingButton()->isVisible());
        // This tap follows at once and still counts, so the ignored tap on the hidden button did
        // not start the 1.1 s lock.
        a.tap(kSettingX, kSettingY);
        EXPECT_EQ(a.settingPresses(), 1);
    }
}

// Two choices that differ by scene: where the closed panel waits, and whether its buttons scale by
// the mean ratio, 0.625, or by 0.5 across and 0.75 up.
TEST(SettingsPanel, MakeupPanelWaitsAtTheOriginAndMakeoverScalesPerAxis) {
    {
        // The inner block ends this game before the next one is built, so the two never share the
        // global state.
        Activity makeup(&MakeUp_2::scene);
        EXPECT_EQ(makeup.scene->levelMenu()->getPosition(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(makeup.scene->levelButton()->getScaleX(), 0.625f);
    }
    Activity makeover(&MakeOver_1::scene);
    EXPECT_FLOAT_EQ(makeover.scene->levelButton()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(makeover.scene->levelButton()->getScaleY(), 0.75f);
}

} // namespace

/*
 * Drives the host's entry calls against a fresh engine and checks window fit, settings, audio and
 * director state. Each test builds an AppFixture with its view left off, since attaching the view
 * is the work of the first rendererInit, which also starts the splash. A later rendererInit must
 * keep that scene and drop only device state. Globals such as music are reset when the fixture is
 * built and again when it goes, so a test has to set them after building it.
 */
#include "app/AppFixture.h"
#include "app/HostEntry.h"
#include "app/SplashActivity.h"
#include "engine/core/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

using salon::test::AppFixture;
using salon::test::CountingRenderer;

// The fixture still sets the frame size from the window; only the view is held back, so hasView()
// turning true shows that rendererInit attached it. Options owns its services through unique_ptr,
// so a caller that adds a renderer has to move the result on.
AppFixture::Options unattached(engine::Size window) {
    AppFixture::Options options;
    options.window = window;
    options.attachView = false;
    return options;
}

// The surface size in pixels, and the design size the game should choose for it.
struct WindowCase {
    engine::Size frame;
    engine::Size win;
};

class LaunchWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LaunchWindow, DesignSizeIsTheFrameExceptTheDoubleTablet) {
    AppFixture app(unattached(GetParam().frame));
    rendererInit(static_cast<int>(GetParam().frame.width),
                 static_cast<int>(GetParam().frame.height));
    EXPECT_TRUE(app.director().hasView());
    EXPECT_EQ(app.director().getFrameSize(), GetParam().frame);
    EXPECT_EQ(app.director().getWinSize(), GetParam().win);
}

// Only 1536x2048 is halved, to 768x1024. One row fewer (1536x2047) or the same sides swapped
// (2048x1536) keeps the frame size, so the match has to be exact in both width and height.
INSTANTIATE_TEST_SUITE_P(Windows, LaunchWindow,
                         ::testing::Values(WindowCase{{1536, 2048}, {768, 1024}},
                                           WindowCase{{768, 1024}, {768, 1024}},
                                           WindowCase{{1536, 2047}, {1536, 2047}},
                                           WindowCase{{2048, 1536}, {2048, 1536}},
                                           WindowCase{{480, 800}, {480, 800}}));

TEST(Launch, RunsTheSplashAtSixtyFramesASecond) {
    AppFixture app(unattached({768, 1024}));
    rendererInit(768, 1024);
    ASSERT_NE(app.scene(), nullptr);
    ASSERT_NE(app.screen(), nullptr);
    EXPECT_EQ(app.screen()->className(), "SplashActivity");
    EXPECT_DOUBLE_EQ(app.director().getAnimationInterval(), 1.0 / 60);
}

// The launch writes its own values whatever is stored, so the test first stores values that differ
// from them.
TEST(Launch, ResetsTheStoredScreenFitOnEveryStart) {
    AppFixture app(unattached({768, 1024}));
    // What a previous run (or another version of the game) left behind.
    app.settings->setFloat("Scale_Ratio", 0.91f);
    app.settings->setBool("Ad_Gravity_Bottom", false);
    // The seeding above went through the same counting store and left two keys in the list.
    // Clearing it lets the checks below see the launch alone.
    app.settings->writes.clear();
    app.settings->flushes = 0;

    rendererInit(768, 1024);

    // The defaults given here, 0 and false, differ from the expected values, so a key that was
    // never written fails too.
    EXPECT_FLOAT_EQ(app.settings->getFloat("Scale_Ratio", 0.f), 1.0f);
    EXPECT_TRUE(app.settings->getBool("Ad_Gravity_Bottom", false));
    // The whole list is compared, so a third write or a changed order fails as well.
    EXPECT_EQ(app.settings->writes, (std::vector<std::string>{"Scale_Ratio", "Ad_Gravity_Bottom"}));
    EXPECT_EQ(app.settings->flushes, 2);
}

// A string and an int are left under the keys that the launch writes as a float and a bool. The
// typed reads must then return the new values and not fall back to their defaults.
TEST(Launch, OverwritesValuesStoredWithAnotherType) {
    AppFixture app(unattached({768, 1024}));
    app.settings->setString("Scale_Ratio", "wide");
    app.settings->setInt("Ad_Gravity_Bottom", 0);
    rendererInit(768, 1024);
    EXPECT_FLOAT_EQ(app.settings->getFloat("Scale_Ratio", 0.f), 1.0f);
    EXPECT_TRUE(app.settings->getBool("Ad_Gravity_Bottom", false));
}

TEST(Launch, ASecondSurfaceKeepsTheRunningSceneAndRebuildsDeviceState) {
    // Declared before the fixture because the renderer keeps a pointer to it, so the counter has
    // to outlive the engine.
    int invalidations = 0;
    AppFixture::Options options = unattached({768, 1024});
    options.renderer = std::make_unique<CountingRenderer>(&invalidations);
    AppFixture app(std::move(options));
    rendererInit(768, 1024);
    app.frames(2);
    engine::Scene* first = app.scene();
    int foregroundPosts = 0;
    // Added after the first launch, so the count covers the second surface alone.
    app.engine().notifications().addObserver(first, "event_come_to_foreground",
                                             [&](engine::Ref*) { ++foregroundPosts; });
    app.settings->writes.clear();

    // The sides are swapped on purpose: the frame size checked below must stay 768x1024, which
    // shows that a later surface does not resize the running game.
    rendererInit(1024, 768);
    app.frames(2);

    EXPECT_EQ(app.scene(), first);
    EXPECT_EQ(app.screen()->className(), "SplashActivity");
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(foregroundPosts, 1);
    // The launch handler did not run again.
    EXPECT_TRUE(app.settings->writes.empty());
    EXPECT_EQ(app.director().getFrameSize(), engine::Size(768, 1024));
    // The callback holds a reference to foregroundPosts, which is destroyed before app. Removing
    // it here means nothing can call it while the engine shuts down.
    app.engine().notifications().removeAllObservers(first);
}

// The options carry no renderer, so the second call has no device state to rebuild and must cope
// with a null one.
TEST(Launch, SurfaceRecreatedWithoutARendererDoesNotCrash) {
    AppFixture app(unattached({768, 1024}));
    rendererInit(768, 1024);
    rendererInit(768, 1024);
    app.frames(1);
    EXPECT_EQ(app.screen()->className(), "SplashActivity");
}

// Sound on: the music goes on where it stopped and effects are at full volume. Sound off:
// music stays paused and effects stay silent.
struct LifecycleCase {
    bool soundOn;
    bool musicPlaysAfter;
    float effectsVolumeAfter;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, ForegroundResumesAudioOnlyWithSoundOn) {
    AppFixture app(unattached({768, 1024}));
    rendererInit(768, 1024);
    app.audio->playBackgroundMusic("twinkla makeover BGM.mp3", true);
    const unsigned effect = app.audio->playEffect("selection button.mp3", true);
    // Set after the fixture is built, whose constructor puts music back to true.
    music = GetParam().soundOn;
    if (!music) {
        // What the sound toggle does when switched off.
        app.audio->pauseBackgroundMusic();
        app.audio->setEffectsVolume(0.f);
    }

    // Both must be paused here in either case, even though the music is already paused when sound
    // is off.
    enterBackground();
    EXPECT_TRUE(app.audio->isMusicPaused());
    EXPECT_TRUE(app.audio->isEffectPaused("selection button.mp3"));
    app.frames(3); // the frame loop keeps running in the background
    EXPECT_TRUE(app.director().isAnimating());

    enterForeground();
    EXPECT_TRUE(app.director().isAnimating());
    EXPECT_FALSE(app.director().isPaused());
    EXPECT_EQ(app.audio->isBackgroundMusicPlaying(), GetParam().musicPlaysAfter);
    // With sound off the effect is still held, just paused: going to the background must not end
    // it.
    EXPECT_EQ(app.audio->isEffectActive(effect), true);
    EXPECT_EQ(app.audio->isEffectPaused("selection button.mp3"), !GetParam().soundOn);
    EXPECT_FLOAT_EQ(app.audio->effectsVolume(), GetParam().effectsVolumeAfter);
}

INSTANTIATE_TEST_SUITE_P(Sound, Lifecycle,
                         ::testing::Values(LifecycleCase{true, true, 1.f},
                                           LifecycleCase{false, false, 0.f}));

// The director is paused directly, without enterBackground, so the foreground call has to resume
// it by itself.
TEST(Lifecycle, ForegroundResumesAPausedDirector) {
    AppFixture app(unattached({768, 1024}));
    rendererInit(768, 1024);
    app.director().pause();
    enterForeground();
    EXPECT_FALSE(app.director().isPaused());
}

// Without rendererInit there is no running scene, and both calls have to get by without one.
TEST(Lifecycle, CallsBeforeTheFirstSurfaceDoNothing) {
    AppFixture app(unattached({768, 1024}));
    enterBackground();
    enterForeground();
    EXPECT_EQ(app.scene(), nullptr);
}

} // namespace

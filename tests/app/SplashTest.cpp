/*
 * Runs the splash screen by itself, without the launch handler, and checks its layout, its taps,
 * the back key and the screen fit the host asks for. Splash builds the engine, sets the design
 * size and runs the scene; the tests then step frames and read the layer, the log and the
 * recording services. Input and scene changes take frames to work through, so the checks follow a
 * frame or a tap, which itself runs two.
 */
#include "app/AppFixture.h"
#include "app/SplashActivity.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

namespace {

using salon::test::AppFixture;

// The splash as the launch handler starts it on a window of the given size.
struct Splash {
    // The design size has to be set before the scene is made, because the layer places its sprites
    // on creation. The cast gives null if the first child is another class.
    explicit Splash(engine::Size window) : app(window) {
        app.director().setDesignResolutionSize(window.width, window.height,
                                               engine::ResolutionPolicy::ShowAll);
        app.director().runWithScene(SplashActivity::scene());
        layer = dynamic_cast<SplashActivity*>(app.screen());
    }
    AppFixture app;
    // Borrowed from the running scene, so it must not be used once another screen has replaced the
    // splash.
    SplashActivity* layer = nullptr;
};

struct SplashCase {
    engine::Size window;
    const char* picture;
    engine::Vec2 play;
    float sx, sy;
};

class SplashLayout : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashLayout, PlacesThePictureAndThePlayButton) {
    const SplashCase c = GetParam();
    Splash s(c.window);
    ASSERT_NE(s.layer, nullptr);
    engine::Sprite* splash = s.layer->splashSprite();
    engine::Sprite* play = s.layer->playSprite();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(splash->imageFile(), c.picture);
    EXPECT_EQ(splash->getPosition(), engine::Vec2(c.window.width / 2, c.window.height / 2));
    EXPECT_EQ(play->imageFile(), "play_portrait.png");
    EXPECT_FLOAT_EQ(play->getPositionX(), c.play.x);
    EXPECT_FLOAT_EQ(play->getPositionY(), c.play.y);
    for (engine::Sprite* sprite : {splash, play}) {
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.sy);
        EXPECT_EQ(sprite->getZOrder(), 0);
    }
    // Creation asks the host to hide its "more" button.
    ASSERT_EQ(s.app.host->calls().size(), 1u);
    EXPECT_EQ(s.app.host->calls()[0].method, "hideMore");
}

// The button sits at (398, 236) on a 768x1024 page in portrait and at (538, 203) on a 1024x768
// page in landscape. On 480x800 the factors are 480/768 = 0.625 and 800/1024 = 0.78125, which puts
// it at (248.75, 184.375).
INSTANTIATE_TEST_SUITE_P(
    Windows, SplashLayout,
    ::testing::Values(SplashCase{{768, 1024}, "splash_korvane_portarit.png", {398, 236}, 1.f, 1.f},
                      SplashCase{{1024, 768}, "splash_korvane_landscape.png", {538, 203}, 1.f, 1.f},
                      SplashCase{{1536, 1024},
                                 "splash_korvane_landscape.png",
                                 {538 * 1.5f, 203 * 4.f / 3},
                                 1.5f,
                                 4.f / 3},
                      SplashCase{{480, 800},
                                 "splash_korvane_portarit.png",
                                 {398 * 0.625f, 236 * 0.78125f},
                                 0.625f,
                                 0.78125f}));

// The music and the log are checked straight after the tap, the title one frame later, when the
// scene change has taken place.
TEST(Splash, TapOnPlayStartsTheMusicAndOpensTheTitle) {
    Splash s({768, 1024});
    s.app.frames(1);
    s.app.tap({398, 236});
    EXPECT_EQ(s.app.audio->musicFile(), "twinkla makeover BGM.mp3");
    EXPECT_TRUE(s.app.audio->isMusicLooping());
    EXPECT_TRUE(s.app.audio->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(s.app.audio->backgroundMusicVolume(), 0.2f);
    EXPECT_TRUE(s.app.logged("method called"));
    EXPECT_TRUE(s.app.logged("ccp(POSX*398,POSY*236)"));
    s.app.frames(1);
    ASSERT_NE(s.app.screen(), nullptr);
    EXPECT_EQ(s.app.screen()->className(), "HelloWorld");
}

// The splash starts the music without looking at the switch, which is set after the fixture's own
// reset.
TEST(Splash, MusicStartsEvenWithSoundSwitchedOff) {
    Splash s({768, 1024});
    music = false;
    s.app.frames(1);
    s.app.tap({398, 236});
    EXPECT_TRUE(s.app.audio->isBackgroundMusicPlaying());
}

// Two further frames give a wrongly started scene change time to show.
TEST(Splash, TapElsewhereOnlyLogsThePoint) {
    Splash s({768, 1024});
    s.app.frames(1);
    s.app.tap({100, 900});
    EXPECT_TRUE(s.app.logged("ccp(POSX*100,POSY*900)"));
    EXPECT_FALSE(s.app.logged("method called"));
    EXPECT_EQ(s.app.audio->musicFile(), "");
    s.app.frames(2);
    EXPECT_EQ(s.app.screen()->className(), "SplashActivity");
    EXPECT_EQ(s.layer->lastTouch(), engine::Vec2(100, 900));
}

// With equal sides the window is neither portrait nor landscape, so no picture or button is made.
// The layer still takes touches, and its tap handling must allow for the missing button.
TEST(Splash, SquareWindowShowsNothingAndSurvivesTaps) {
    Splash s({800, 800});
    EXPECT_EQ(s.layer->splashSprite(), nullptr);
    EXPECT_EQ(s.layer->playSprite(), nullptr);
    EXPECT_TRUE(s.layer->getChildren().empty());
    s.app.frames(1);
    s.app.tap({400, 400});
    EXPECT_TRUE(s.app.logged("ccp(POSX*400,POSY*400)"));
    s.app.frames(1);
    EXPECT_EQ(s.app.screen()->className(), "SplashActivity");
}

TEST(Splash, BackKeyAsksTheHost) {
    Splash s({768, 1024});
    s.app.frames(1);
    // Drops the "hideMore" call recorded on creation, so that the back key's call is the only one
    // left to count.
    s.app.host->clear();
    s.app.director().sendBackKey();
    s.app.frames(1);
    ASSERT_EQ(s.app.host->calls().size(), 1u);
    EXPECT_EQ(s.app.host->calls()[0].method, "getInstance");
    EXPECT_TRUE(s.app.logged("Open Web View......"));
    EXPECT_TRUE(s.app.logged("Back Key Click"));
}

TEST(Splash, ScreenFitScalesTheSceneAndTheLayerWithinAFrame) {
    Splash s({768, 1024});
    s.app.frames(1);
    hostScaleMyView("89");
    s.app.frames(1); // the callback runs and the layer picks the value up
    // The flag is a one-time request: the layer clears it on picking the value up, so the fit does
    // not start again on the next frame.
    EXPECT_FALSE(IsScaleWithAnimation);
    // Anchored at the top centre, so a vertical shrink is taken from the bottom edge.
    EXPECT_EQ(s.layer->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(s.app.scene()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    // Half a second for the scaling, plus one frame so that it has surely ended. The scene and the
    // layer end on slightly different heights, and the layer's width stays as it was.
    s.app.seconds(0.5 + 1.0 / 60);
    EXPECT_NEAR(s.app.scene()->getScaleY(), 0.91f, 1e-6);
    EXPECT_NEAR(s.layer->getScaleY(), 0.90f, 1e-6);
    EXPECT_FLOAT_EQ(s.layer->getScaleX(), 1.0f);
}

TEST(Splash, NegativeFitValueStillGivesAnUprightLayer) {
    Splash s({768, 1024});
    s.app.frames(1);
    // Sets the shared values directly instead of going through hostScaleMyView. The sign and the
    // fraction are both dropped: -42.7 becomes 42 and the height 0.42, and the tolerance is tight
    // enough to reject 0.427.
    ScalePixels = -42.7f;
    IsScaleWithAnimation = true;
    s.app.seconds(0.6);
    EXPECT_NEAR(s.layer->getScaleY(), 0.42f, 1e-6);
}

} // namespace

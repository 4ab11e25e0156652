// The host's lifecycle in the middle of every screen: a lost surface, or a trip to the
// background and back while an animation runs, must leave the game exactly where an
// undisturbed run would be.
#include "app/AppFixture.h"
#include "app/SplashActivity.h"
#include "platform/headless/TreeDump.h"
#include "screens/HelloWorld.h"
#include "screens/LevelScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using salon::test::AppFixture;
using salon::test::CountingRenderer;

enum class Disturbance { None, SurfaceLost, Background };

// What is left of a run once its engine is gone: the node tree as JSON, so that two runs can be
// compared by value.
struct Outcome {
    nlohmann::ordered_json tree;
    int invalidations = 0;
    std::string screen;
};

// The scene comes from a function because the cases are built before an engine exists, and each
// play() needs a scene made in its own engine.
struct ScreenCase {
    const char* name;
    std::function<engine::Scene*()> make;
    double midAnimation; // seconds after the screen starts
};

// Plays one screen on a fixed timeline: one frame, midAnimation seconds, the disturbance, 45
// frames, then 6 seconds. The timeline is the same for each disturbance, so any difference in the
// outcome comes from the disturbance and not from the clock.
Outcome play(const ScreenCase& c, Disturbance d) {
    Outcome run;
    AppFixture::Options options;
    options.attachView = false;
    options.renderer = std::make_unique<CountingRenderer>(&run.invalidations);
    AppFixture app(std::move(options));
    rendererInit(768, 1024);
    // rendererInit has started the splash; the screen under test takes its place.
    app.director().replaceScene(c.make());
    app.frames(1);
    app.seconds(c.midAnimation);
    switch (d) {
    case Disturbance::None:
        break;
    case Disturbance::SurfaceLost:
        rendererInit(768, 1024);
        break;
    case Disturbance::Background:
        enterBackground();
        break;
    }
    // The frame loop runs on in the background, as on the device.
    app.frames(45);
    // Coming back only now leaves the 45 frames, 0.75 s at 60 a second, to pass in the background.
    if (d == Disturbance::Background) {
        enterForeground();
    }
    app.seconds(6);
    run.tree = engine::dumpTree(app.scene());
    run.screen = app.screen() ? app.screen()->className() : "";
    return run;
}

class ScreenLifecycle : public ::testing::TestWithParam<ScreenCase> {};

// The count is compared with the calm run's, so just the one extra drop caused by the lost surface
// is asked for.
TEST_P(ScreenLifecycle, ASurfaceLostMidAnimationChangesNothingButDeviceState) {
    const Outcome calm = play(GetParam(), Disturbance::None);
    const Outcome lost = play(GetParam(), Disturbance::SurfaceLost);
    EXPECT_EQ(lost.invalidations, calm.invalidations + 1);
    EXPECT_EQ(lost.screen, calm.screen);
    EXPECT_EQ(lost.tree, calm.tree);
}

// Animations must neither stop nor restart during the trip: a tree that lagged by the 0.75 s spent
// away could differ from the calm one.
TEST_P(ScreenLifecycle, PauseAndResumeMidAnimationEndWhereAnUndisturbedRunEnds) {
    const Outcome calm = play(GetParam(), Disturbance::None);
    const Outcome paused = play(GetParam(), Disturbance::Background);
    EXPECT_EQ(paused.screen, calm.screen);
    EXPECT_EQ(paused.tree, calm.tree);
}

// The times are meant to fall inside each screen's animation. The names become test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLifecycle,
    ::testing::Values(ScreenCase{"splash", [] { return SplashActivity::scene(); }, 0.2},
                      ScreenCase{"title", [] { return HelloWorld::scene(); }, 0.7},
                      ScreenCase{"select", [] { return LevelScreen::scene(); }, 0.9},
                      ScreenCase{"makeover", [] { return LevelScreen::activityScene(1); }, 3.5},
                      ScreenCase{"makeup", [] { return LevelScreen::activityScene(2); }, 3.5},
                      ScreenCase{"hair_spa", [] { return LevelScreen::activityScene(3); }, 3.5},
                      ScreenCase{"back_spa", [] { return LevelScreen::activityScene(4); }, 3.5},
                      ScreenCase{"hair_salon", [] { return LevelScreen::activityScene(5); }, 3.5},
                      ScreenCase{"dressup", [] { return LevelScreen::activityScene(6); }, 2.5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Follows a screen-fit value from the host's text to the vertical scale of the running scene. The
 * text is parsed to a number, queued for the next frame, stored plus one in ScalePixels, and then
 * animated for half a second around the edge that the Ad_Gravity_Bottom setting selects, with the
 * result saved as Scale_Ratio. The tests step the fixture's frames to move this along and read the
 * globals, settings and log after each stage. Further tests cover clamping, repeated values and a
 * missing or replaced scene.
 */
#include "app/AppFixture.h"
#include "engine/nodes/Node.h"
#include "host/demoClass.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using salon::test::AppFixture;

struct ParseCase {
    const char* text;
    int value;
};

class ScaleText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScaleText, ReadsLeadingDigitsWithAnOptionalSign) {
    EXPECT_EQ(demoClass::parseScaleValue(GetParam().text), GetParam().value);
}

// Leading spaces are skipped and reading stops at the first character that is no digit, so "1 2"
// gives 1. With no digits where they are expected the result is 0. Numbers too big for an int stop
// at its limits: 2147483648, one past INT_MAX, still gives INT_MAX.
INSTANTIATE_TEST_SUITE_P(Texts, ScaleText,
                         ::testing::Values(ParseCase{"89", 89}, ParseCase{"-1", -1},
                                           ParseCase{"+7", 7}, ParseCase{"  12", 12},
                                           ParseCase{"12px", 12}, ParseCase{"0089", 89},
                                           ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0},
                                           ParseCase{"--5", 0}, ParseCase{"x5", 0},
                                           ParseCase{"1 2", 1}, ParseCase{"2147483647", INT_MAX},
                                           ParseCase{"2147483648", INT_MAX},
                                           ParseCase{"99999999999999999999999999", INT_MAX},
                                           ParseCase{"-2147483648", INT_MIN},
                                           ParseCase{"-99999999999999999999999999", INT_MIN}));

// A running scene with a child at its top and bottom edge, to see which edge stays put.
struct Fitted {
    Fitted() {
        scene = engine::Scene::create();
        top = engine::Node::create();
        top->setPosition(384, 1024);
        bottom = engine::Node::create();
        bottom->setPosition(384, 0);
        scene->addChild(top);
        scene->addChild(bottom);
        app.director().runWithScene(scene);
        // One frame is stepped so that the scene is in place before a test sends its value.
        app.frames(1);
    }
    // Goes through the scene's own transform, so its scale and anchor show in the result while the
    // child's position itself stays the same.
    engine::Vec2 world(engine::Node* n) { return scene->convertToWorldSpace(n->getPosition()); }

    // Declared first, so the app exists before the constructor creates nodes and goes away last.
    // The pointers below do not own what they point to.
    AppFixture app;
    engine::Scene* scene = nullptr;
    engine::Node* top = nullptr;
    engine::Node* bottom = nullptr;
};

struct FitCase {
    const char* text;
    bool gravityBottom;
    float pixels;
    float scale;
};

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, SqueezesTheRunningSceneAndStoresTheScale) {
    const FitCase c = GetParam();
    Fitted f;
    f.app.settings->setBool("Ad_Gravity_Bottom", c.gravityBottom);
    // Forgets the write made by the setup line above, because the list of writes is compared
    // exactly below.
    f.app.settings->writes.clear();

    hostScaleMyView(c.text);
    // Relies on the flag being false when the test begins.
    EXPECT_FALSE(IsScaleWithAnimation) << "queued, not run on the caller's thread";
    f.app.frames(1);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_FLOAT_EQ(ScalePixels, c.pixels);
    // Half a second for the animation and one more 60 Hz frame, so that its last step has surely
    // run.
    f.app.seconds(0.5 + 1.0 / 60);

    EXPECT_FLOAT_EQ(f.scene->getScaleX(), 1.f);
    EXPECT_NEAR(f.scene->getScaleY(), c.scale, 1e-6);
    EXPECT_NEAR(f.app.settings->getFloat("Scale_Ratio", 0.f), c.scale, 1e-6);
    EXPECT_EQ(f.app.settings->writes, std::vector<std::string>{"Scale_Ratio"});
    EXPECT_GE(f.app.settings->flushes, 1);
    // The log shows the parsed number, not the text: "abc" is logged as "0 View Scale".
    const int n = demoClass::parseScaleValue(c.text);
    EXPECT_TRUE(f.app.logged(std::to_string(n) + " View Scale"));
    // An anchor y of 1 is the scene's top edge and 0 its bottom edge; scaling leaves the anchor's
    // own line where it is.
    if (c.gravityBottom) {
        EXPECT_EQ(f.scene->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
        EXPECT_NEAR(f.world(f.top).y, 1024.f, 1e-3) << "the top edge stays fixed";
    } else {
        EXPECT_EQ(f.scene->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
        EXPECT_NEAR(f.world(f.bottom).y, 0.f, 1e-3) << "the bottom edge stays fixed";
    }
}

// The scale follows from pixels as (pixels + 1) / 100: 89 is kept as 90 and gives 0.91. For -51
// that is (-50 + 1) / 100 = -0.49, a flipped scene, which is expected with bottom gravity; without
// it the sign is dropped and the scale is 0.49.
INSTANTIATE_TEST_SUITE_P(
    Values, ScreenFit,
    ::testing::Values(FitCase{"89", true, 90.f, 0.91f}, FitCase{"99", true, 100.f, 1.01f},
                      FitCase{"-1", true, 0.f, 0.01f}, FitCase{"89", false, 90.f, 0.91f},
                      FitCase{"-51", false, -50.f, 0.49f}, FitCase{"-51", true, -50.f, -0.49f},
                      FitCase{"abc", true, 1.f, 0.02f}));

TEST(ScreenFit, LogsTheScaleAsItGoes) {
    Fitted f;
    f.app.settings->setBool("Ad_Gravity_Bottom", false);
    hostScaleMyView("89");
    f.app.frames(1);
    EXPECT_TRUE(f.app.logged("Scale :e 90.000000"));
    EXPECT_TRUE(f.app.logged("Scale : 0.910000"));
    EXPECT_TRUE(f.app.logged("89 View Scale"));
}

TEST(ScreenFit, TheSameValueTwiceRunsAndStoresNothingMore) {
    Fitted f;
    f.app.settings->setBool("Ad_Gravity_Bottom", true);
    hostScaleMyView("89");
    // Longer than the half-second animation, so the first run is over and stored before the
    // counters are taken.
    f.app.seconds(0.6);
    f.app.settings->writes.clear();
    const int flushes = f.app.settings->flushes;

    hostScaleMyView("89");
    f.app.frames(1);
    // Checked after a single frame, when a second animation would still be running.
    EXPECT_EQ(f.scene->numberOfRunningActions(), 0u);
    EXPECT_TRUE(f.app.settings->writes.empty());
    EXPECT_EQ(f.app.settings->flushes, flushes);
    EXPECT_TRUE(f.app.logged("89 View Scale"));
}

// The text is a std::string because one row builds its 400 digits at run time.
struct HostileCase {
    std::string text;
    bool gravityBottom;
    float pixels; // the clamped value plus one
};

class HostileScreenFit : public ::testing::TestWithParam<HostileCase> {};

// Values past the documented range are clamped before they scale anything, with one
// warning, so the scene is never blown up or flipped by thousands.
TEST_P(HostileScreenFit, IsClampedToTheRangeWithAWarning) {
    const HostileCase c = GetParam();
    Fitted f;
    f.app.settings->setBool("Ad_Gravity_Bottom", c.gravityBottom);
    // Remembers where the log ends now, so that only warnings caused by this value are counted.
    const std::size_t before = f.app.log.size();
    hostScaleMyView(c.text);
    f.app.seconds(0.5 + 1.0 / 60);
    EXPECT_FLOAT_EQ(ScalePixels, c.pixels);
    // The largest allowed value, 200, is kept as 201 and gives (201 + 1) / 100 = 2.02.
    EXPECT_LE(std::fabs(f.scene->getScaleY()), 2.02f);
    // The log and the warning name the number as parsed, before clamping.
    const int n = demoClass::parseScaleValue(c.text);
    EXPECT_TRUE(f.app.logged(std::to_string(n) + " View Scale"));
    int warnings = 0;
    for (std::size_t i = before; i < f.app.log.size(); ++i) {
        if (f.app.log[i].starts_with("warning: screen-fit value " + std::to_string(n))) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1);
}

// The limits are -200 and 200, hence -199 and 201 after adding one. The 400 nines first stop at
// INT_MAX in the parser and are then clamped to 200.
INSTANTIATE_TEST_SUITE_P(Values, HostileScreenFit,
                         ::testing::Values(HostileCase{"-2147483648", true, -199.f},
                                           HostileCase{"-99999", false, -199.f},
                                           HostileCase{"201", true, 201.f},
                                           HostileCase{std::string(400, '9'), true, 201.f},
                                           HostileCase{"-99999999999999999999", true, -199.f}));

// Both limits belong to the range: 200 gives 201 and -200 gives -199, the same as for clamped
// values, so only the absent warning tells them apart.
TEST(ScreenFit, TheEdgesOfTheRangeAreUsedAsTheyAre) {
    for (const char* text : {"200", "-200"}) {
        Fitted f;
        const std::size_t before = f.app.log.size();
        hostScaleMyView(text);
        f.app.frames(1);
        EXPECT_FLOAT_EQ(ScalePixels, static_cast<float>(std::atoi(text) + 1)) << text;
        for (std::size_t i = before; i < f.app.log.size(); ++i) {
            EXPECT_FALSE(f.app.log[i].starts_with("warning:")) << f.app.log[i];
        }
    }
}

TEST(ScreenFit, BeforeAnySceneOnlyTheValueIsKept) {
    AppFixture app;
    // Calls the method itself and not the queueing host function, so its effect can be checked
    // without stepping a frame.
    demoClass::ScaleMyView("89");
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_FLOAT_EQ(ScalePixels, 90.f);
    EXPECT_TRUE(app.settings->writes.empty());
    EXPECT_TRUE(app.logged("89 View Scale"));
}

// The scale of 0.91 sits on the old scene node, so a scene that replaces it starts at 1.
TEST(ScreenFit, ALaterSceneStartsUnscaled) {
    Fitted f;
    hostScaleMyView("89");
    f.app.seconds(0.6);
    f.app.director().replaceScene(engine::Scene::create());
    f.app.frames(1);
    EXPECT_FLOAT_EQ(f.app.scene()->getScaleY(), 1.f);
}

} // namespace

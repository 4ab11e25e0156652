// Strip paging, driven through a small strip activity that has one tool on page 1.
#include "support/ActivityFixture.h"

#include "activities/makeover/MakeOver_1Info.h"
#include "activities/shell/Tool.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using salon::test::ActivityFixture;

const ActivitySceneInfo kRow = salon::test::rowNamed(kMakeOver_1Info, "StripFixture");

constexpr std::array<ToolDef, 1> kTable{
    {{.page = 1, .stripImage = "setting.png", .home = {200, 150}}}};

// Follows the finger while held and goes home when let go.
class Follower final : public Tool {
public:
    Follower() : Tool(0) {}
    Lift lift(const engine::Vec2&) override { return Lift::Taken; }
    void drag(const engine::Vec2& p) override { sprite()->setPosition(p); }
    void release() override { putBack(); }
};

// Picks up its tool when a touch begins on it, drags it, and records what the strip
// reported.
class StripFixture : public ToolStripScene {
public:
    explicit StripFixture(ToolStripOptions options) : ToolStripScene(kRow, std::move(options)) {
        useTools(kTable, {});
        tools().add(tool);
    }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (stripTouchBegan(touches)) {
            pickTool(strip().touchPoint());
        }
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        drags.push_back(stripTouchMoved(touches));
        dragTool(strip().touchPoint());
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        stripTouchEnded(touches);
        releaseTool();
    }

    Follower tool;
    std::vector<StripPageChange> changes;
    std::vector<StripMove> counted;
    std::vector<StripDrag> drags;

protected:
    void stripPageChanged(const StripPageChange& change) override { changes.push_back(change); }
    void stripMoved(const StripMove& move) override { counted.push_back(move); }
};

struct Strip : ActivityFixture<StripFixture> {
    explicit Strip(engine::Size win = {768, 1024},
                   ToolStripOptions options = {.hookOnFirstPage = true})
        : ActivityFixture(win,
                          [options] { return ActivityScene::sceneWith<StripFixture>(options); }) {}
    float stripX() { return scene->strip().container()->getPositionX(); }
    int page() { return scene->strip().currentPage(); }
    // Pages forward by long swipes.
    void forwardTo(int k) {
        for (int i = 0; i < 8 && page() < k; ++i) {
            swipeAt({700 * sx(), 150}, {100 * sx(), 150});
        }
    }
};

TEST(ToolStrip, SlidesInFromTheLeftBetweenThreeAndFourSeconds) {
    salon::test::Harness h;
    h.runScene(ActivityScene::sceneWith<StripFixture>(ToolStripOptions{}));
    auto* scene = dynamic_cast<StripFixture*>(h.runningScene()->getChildren().front());
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), -5 * 768);
    h.stepSeconds(2.95);
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), -5 * 768);
    h.stepSeconds(0.9);
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), 0);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    // The tool lies on page 1 in screen space.
    EXPECT_FLOAT_EQ(scene->tool.sprite()->getPositionX(), 200);
}

struct SwipeCase {
    engine::Size window;
    float distance; // window points, leftwards
    int page;       // after the swipe
};

class ToolStripThreshold : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(ToolStripThreshold, ALeftSwipeOfTwoHundredFiftyPointsTurnsThePage) {
    const SwipeCase c = GetParam();
    Strip s(c.window);
    const float sx = s.sx();
    s.downAt({600 * sx, 100});
    s.moveAt({600 * sx - c.distance, 100});
    EXPECT_FLOAT_EQ(s.stripX(), -c.distance); // the strip follows the finger
    s.upAt({600 * sx - c.distance, 100});
    s.seconds(0.25);
    EXPECT_EQ(s.page(), c.page);
    EXPECT_FLOAT_EQ(s.stripX(), -768 * sx * (c.page - 1));
    EXPECT_EQ(s.scene->strip().touchMode(), ToolStrip::kModeTool);
    EXPECT_TRUE(s.logged("count AFTER=0"));
    EXPECT_EQ(s.logged("layer===2"), c.page == 2);
    ASSERT_EQ(s.scene->changes.size(), c.page == 2 ? 1u : 0u);
    if (c.page == 2) {
        EXPECT_EQ(s.scene->changes[0].direction, StripDrag::Left);
        EXPECT_EQ(s.scene->changes[0].from, 1);
        EXPECT_EQ(s.scene->changes[0].to, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoWindows, ToolStripThreshold,
                         ::testing::Values(SwipeCase{{768, 1024}, 249, 1},
                                           SwipeCase{{768, 1024}, 250, 2},
                                           SwipeCase{{1536, 1024}, 499, 1},
                                           SwipeCase{{1536, 1024}, 500, 2}));

// A finger dragged a trillion points off the window takes the strip with it; letting go
// still pages or snaps back as for any long swipe.
TEST(ToolStrip, SwipesFarOffTheWindowStillPageOrSnapBack) {
    Strip s;
    s.swipe(166, 1e12f, 68);
    EXPECT_EQ(s.scene->strip().currentPage(), 1);
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    s.swipe(600, -1e12f, 68);
    EXPECT_EQ(s.scene->strip().currentPage(), 2);
    EXPECT_FLOAT_EQ(s.stripX(), -768);
    s.swipe(100, 3e38f, 68);
    EXPECT_EQ(s.scene->strip().currentPage(), 1);
    EXPECT_FLOAT_EQ(s.stripX(), 0);
}

TEST(ToolStrip, TheLastPageSnapsBackAndARightSwipeGoesBackOnePage) {
    Strip s;
    s.forwardTo(5);
    EXPECT_FLOAT_EQ(s.stripX(), -4 * 768);
    s.scene->changes.clear();

    // Past the end: back to page 5; the hook hears of the long swipe.
    s.swipeAt({700, 150}, {100, 150});
    EXPECT_EQ(s.page(), 5);
    EXPECT_FLOAT_EQ(s.stripX(), -4 * 768);
    ASSERT_EQ(s.scene->changes.size(), 1u);
    EXPECT_EQ(s.scene->changes[0].from, 5);
    EXPECT_EQ(s.scene->changes[0].to, 5);

    // Short right swipe: back to page 5; long: page 4.
    s.swipeAt({100, 150}, {349, 150});
    EXPECT_EQ(s.page(), 5);
    s.swipeAt({100, 150}, {350, 150});
    EXPECT_EQ(s.page(), 4);
    EXPECT_FLOAT_EQ(s.stripX(), -3 * 768);
    EXPECT_TRUE(s.logged("4"));
    EXPECT_TRUE(s.logged("parentLayerwidthback=3840"));
    EXPECT_TRUE(s.logged("parentLayerTouchXposback=100"));
    EXPECT_TRUE(s.logged("locationxback=350.000000"));
    ASSERT_EQ(s.scene->changes.size(), 2u);
    EXPECT_EQ(s.scene->changes[1].direction, StripDrag::Right);
    EXPECT_EQ(s.scene->changes[1].from, 5);
    EXPECT_EQ(s.scene->changes[1].to, 4);
}

TEST(ToolStrip, ARightSwipeOnPageOneStaysAndRunsTheHookOnlyWhereTheOptionsSaySo) {
    for (const bool hook : {true, false}) {
        Strip s({768, 1024}, {.hookOnFirstPage = hook});
        s.swipeAt({100, 150}, {500, 150});
        EXPECT_EQ(s.page(), 1);
        EXPECT_FLOAT_EQ(s.stripX(), 0);
        EXPECT_EQ(s.scene->changes.size(), hook ? 1u : 0u);
    }
}

TEST(ToolStrip, TheFirstDirectionWinsForTheWholeTouch) {
    Strip s;
    s.downAt({600, 150});
    s.moveAt({300, 150});
    EXPECT_FLOAT_EQ(s.stripX(), -300);
    // Back right of the start: ignored, the strip stays where the left drag put it.
    s.moveAt({700, 150});
    EXPECT_FLOAT_EQ(s.stripX(), -300);
    EXPECT_EQ(s.scene->drags.back(), StripDrag::None);
    s.upAt({700, 150});
    s.seconds(0.25);
    EXPECT_EQ(s.page(), 2);
}

TEST(ToolStrip, ADragAboveTheStripDoesNotMoveIt) {
    Strip s;
    s.downAt({600, 100});
    s.moveAt({300, 301}); // above 300
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    EXPECT_EQ(s.scene->drags.back(), StripDrag::None);
    s.moveAt({290, 300}); // back on the line: it counts again
    EXPECT_FLOAT_EQ(s.stripX(), -310);
    s.moveAt({200, 600});
    EXPECT_FLOAT_EQ(s.stripX(), -310);
    s.upAt({200, 600});
    s.seconds(0.25);
    EXPECT_EQ(s.page(), 2);
    // Only the move over the strip was counted, on page 1.
    ASSERT_EQ(s.scene->counted.size(), 1u);
    EXPECT_EQ(s.scene->counted[0].page, 1);
    EXPECT_EQ(s.scene->counted[0].direction, StripDrag::Left);
}

TEST(ToolStrip, ATouchThatPicksUpAToolNeverPages) {
    Strip s;
    s.downAt({200, 150});
    ASSERT_EQ(s.heldRow(), 0);
    s.moveAt({100, 150});
    s.moveAt({-300, 150});
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    EXPECT_FLOAT_EQ(s.scene->tool.sprite()->getPositionX(), -300);
    EXPECT_TRUE(s.scene->counted.empty());
    s.upAt({-300, 150});
    s.seconds(0.25);
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.scene->changes.empty());
    EXPECT_FALSE(s.logged("count AFTER=0"));
    // Let go, it is home again and nothing is held.
    EXPECT_EQ(s.heldRow(), ToolShelf::kNone);
    EXPECT_FLOAT_EQ(s.scene->tool.sprite()->getPositionX(), 200);
}

TEST(ToolStrip, ATouchOutsideTheStripDoesNotPage) {
    Strip s;
    s.downAt({600, 500});
    s.moveAt({300, 200});
    s.upAt({300, 200});
    s.seconds(0.25);
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    EXPECT_EQ(s.page(), 1);
    EXPECT_FALSE(s.logged("parenttouch= 600"));
}

TEST(ToolStrip, ATouchBegunOutsideTheStripForgetsTheTapBefore) {
    Strip s;
    // A plain tap on the strip arms paging and ends without a swipe.
    s.downAt({700, 150});
    s.upAt({700, 150});
    // A drag from the face down over the strip must not page it.
    s.downAt({700, 600});
    EXPECT_EQ(s.scene->strip().touchMode(), ToolStrip::kModeTool);
    EXPECT_EQ(s.scene->strip().startX(), 0);
    s.moveAt({400, 200});
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    s.upAt({400, 200});
    s.seconds(0.25);
    EXPECT_EQ(s.page(), 1);
    EXPECT_FALSE(s.logged("layer===2"));
    EXPECT_TRUE(s.scene->changes.empty());
}

TEST(ToolStrip, ACancelledOrInterruptedSwipeSnapsBackWithoutPaging) {
    struct Case {
        const char* name;
        float to;          // where the swiping finger went, window x (from 600)
        bool secondFinger; // interrupted by a touch begun off the strip, else cancelled
    };
    const Case cases[] = {
        {"cancelled short swipe", 500, false},
        {"cancelled long swipe", 100, false},
        {"long swipe, second finger on the face", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strip s;
        s.forwardTo(2);
        s.scene->changes.clear();
        s.downAt({600, 150});
        s.moveAt({c.to, 150});
        ASSERT_NE(s.stripX(), -768.f);
        if (c.secondFinger) {
            s.harness().touchAt(engine::TouchPhase::Began, {400, 600}, 1);
            s.upAt({c.to, 150});
        } else {
            s.cancelAt({c.to, 150});
        }
        s.seconds(0.25);
        EXPECT_EQ(s.page(), 2);
        EXPECT_FLOAT_EQ(s.stripX(), -768.f);
        EXPECT_TRUE(s.scene->changes.empty());
        EXPECT_EQ(s.scene->strip().touchMode(), ToolStrip::kModeTool);
        EXPECT_FALSE(s.scene->strip().swipingLeft());
    }
}

// Four pages a swipe reaches and a fifth the activity shows itself.
TEST(ToolStrip, APageOnlyTheActivityShowsIsNeverLeftOrReachedBySwiping) {
    for (const bool follows : {false, true}) {
        SCOPED_TRACE(follows ? "following" : "keeping still");
        Strip s({768, 1024}, {.swipePages = 4, .followOnShownPages = follows});
        EXPECT_EQ(s.scene->strip().lastSwipePage(), 4);
        s.forwardTo(5);
        EXPECT_EQ(s.page(), 4);
        EXPECT_FLOAT_EQ(s.stripX(), -3 * 768);
        // The long swipe that found no page after 4 is reported as staying on 4.
        ASSERT_FALSE(s.scene->changes.empty());
        EXPECT_EQ(s.scene->changes.back().from, 4);
        EXPECT_EQ(s.scene->changes.back().to, 4);

        // The activity shows page 5 while a snap is still running: the snap must not
        // carry the strip away again.
        s.downAt({700, 150});
        s.moveAt({600, 150});
        s.upAt({600, 150});
        s.scene->strip().placeAt(-4 * 768);
        s.scene->strip().setCurrentPage(5);
        s.seconds(0.25);
        EXPECT_FLOAT_EQ(s.stripX(), -4 * 768);
        s.scene->changes.clear();

        struct Swipe {
            float from, to; // window x
            const char* log;
        };
        const Swipe swipes[] = {
            {700, 100, "layer===5"},                // long left: only logged
            {100, 600, "locationxback=600.000000"}, // long right: nothing
            {100, 300, "locationxback=300.000000"}, // short right: snaps back
        };
        for (const Swipe& w : swipes) {
            SCOPED_TRACE(w.log);
            s.downAt({w.from, 150});
            s.moveAt({w.to, 150});
            EXPECT_FLOAT_EQ(s.stripX(), follows ? -4 * 768 + (w.to - w.from) : -4 * 768);
            s.upAt({w.to, 150});
            s.seconds(0.25);
            EXPECT_TRUE(s.logged(w.log));
            EXPECT_EQ(s.page(), 5);
            EXPECT_FLOAT_EQ(s.stripX(), -4 * 768);
        }
        EXPECT_TRUE(s.scene->changes.empty());

        // The activity's own way back: a 0.2 s move to page 4.
        s.scene->strip().moveToPage(4);
        EXPECT_EQ(s.page(), 4);
        s.seconds(0.1);
        EXPECT_GT(s.stripX(), -4 * 768);
        EXPECT_LT(s.stripX(), -3 * 768);
        s.seconds(0.15);
        EXPECT_FLOAT_EQ(s.stripX(), -3 * 768);
    }
}

TEST(ToolStrip, TouchesDuringTheIntroDoNothing) {
    salon::test::Harness h;
    h.runScene(ActivityScene::sceneWith<StripFixture>(ToolStripOptions{}));
    auto* scene = dynamic_cast<StripFixture*>(h.runningScene()->getChildren().front());
    h.stepSeconds(3.9);
    h.touchDown(600, 150);
    h.touchMove(100, 150);
    h.touchUp(100, 150);
    h.stepSeconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_TRUE(scene->drags.empty());
}

} // namespace

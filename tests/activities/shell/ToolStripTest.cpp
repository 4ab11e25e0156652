// Strip paging, driven through a small strip activity that has one tool on page 1.
#include "screens/GameFixture.h"

#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"
#include "toolkit/QelImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using salon::test::GameFixture;

ActivitySceneInfo fixtureRow(bool firstPageHook) {
    ActivitySceneInfo row = kMakeOver_1Info;
    row.className = "StripFixture";
    row.firstPageRightSwipeHook = firstPageHook;
    return row;
}
const ActivitySceneInfo kWithFirstPageHook = fixtureRow(true);
const ActivitySceneInfo kWithoutFirstPageHook = fixtureRow(false);

// Picks up its tool when a touch begins on it, drags it, and records the page changes.
class StripFixture : public ToolStripScene {
public:
    explicit StripFixture(const ActivitySceneInfo& row) : ToolStripScene(row) {}

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (!stripTouchBegan(touches) || strip().currentPage() != 1) {
            return;
        }
        if (tool->boundingBox().containsPoint(strip().touchPoint())) {
            held = true;
            strip().setTouchMode(ToolStrip::kModeTool);
        }
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        drags.push_back(stripTouchMoved(touches));
        if (held) {
            tool->setPosition(strip().touchPoint());
        }
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        stripTouchEnded(touches);
        held = false;
    }

    engine::Sprite* tool = nullptr;
    bool held = false;
    std::vector<StripPageChange> changes;
    std::vector<StripDrag> drags;

protected:
    void panel_1_tool() override {
        tool = QelImage::imageAdd(strip().page(1), "setting.png", 200 * sx(), 150 * sy());
    }
    void stripPageChanged(const StripPageChange& change) override { changes.push_back(change); }
};

struct Strip : GameFixture {
    explicit Strip(engine::Size win = {768, 1024},
                   const ActivitySceneInfo& row = kWithFirstPageHook)
        : GameFixture(win) {
        run(ActivityScene::sceneWith<StripFixture>(row));
        scene = screen<StripFixture>();
        seconds(4.1);
    }
    float stripX() { return scene->strip().container()->getPositionX(); }
    // A horizontal swipe over the strip, in window points, then the snap.
    void swipe(float fromX, float toX, float y = 150) {
        downAt({fromX, y});
        moveAt({(fromX + toX) / 2, y});
        moveAt({toX, y});
        upAt({toX, y});
        seconds(0.25);
    }
    // Pages forward by long swipes.
    void goToPage(int page) {
        while (scene->strip().currentPage() < page) {
            swipe(700 * sx(), 100 * sx());
        }
    }
    float sx() { return app.director().getWinSize().width / 768.f; }
    StripFixture* scene = nullptr;
};

TEST(ToolStrip, SlidesInFromTheLeftBetweenThreeAndFourSeconds) {
    GameFixture g;
    g.run(ActivityScene::sceneWith<StripFixture>(kWithFirstPageHook));
    auto* scene = g.screen<StripFixture>();
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), -5 * 768);
    g.seconds(2.95);
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), -5 * 768);
    g.seconds(0.9);
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), 0);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    // The tool lies on page 1 in screen space.
    EXPECT_FLOAT_EQ(scene->tool->getPositionX(), 200);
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
    EXPECT_EQ(s.scene->strip().currentPage(), c.page);
    EXPECT_FLOAT_EQ(s.stripX(), -768 * sx * (c.page - 1));
    EXPECT_EQ(s.scene->strip().touchMode(), ToolStrip::kModeTool);
    EXPECT_TRUE(s.app.logged("count AFTER=0"));
    EXPECT_EQ(s.app.logged("layer===2"), c.page == 2);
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
    s.goToPage(5);
    EXPECT_FLOAT_EQ(s.stripX(), -4 * 768);
    s.scene->changes.clear();

    // Past the end: back to page 5; the hook hears of the long swipe.
    s.swipe(700, 100);
    EXPECT_EQ(s.scene->strip().currentPage(), 5);
    EXPECT_FLOAT_EQ(s.stripX(), -4 * 768);
    ASSERT_EQ(s.scene->changes.size(), 1u);
    EXPECT_EQ(s.scene->changes[0].from, 5);
    EXPECT_EQ(s.scene->changes[0].to, 5);

    // Short right swipe: back to page 5; long: page 4.
    s.swipe(100, 349);
    EXPECT_EQ(s.scene->strip().currentPage(), 5);
    s.swipe(100, 350);
    EXPECT_EQ(s.scene->strip().currentPage(), 4);
    EXPECT_FLOAT_EQ(s.stripX(), -3 * 768);
    EXPECT_TRUE(s.app.logged("4"));
    EXPECT_TRUE(s.app.logged("parentLayerwidthback=3840"));
    EXPECT_TRUE(s.app.logged("parentLayerTouchXposback=100"));
    EXPECT_TRUE(s.app.logged("locationxback=350.000000"));
    ASSERT_EQ(s.scene->changes.size(), 2u);
    EXPECT_EQ(s.scene->changes[1].direction, StripDrag::Right);
    EXPECT_EQ(s.scene->changes[1].from, 5);
    EXPECT_EQ(s.scene->changes[1].to, 4);
}

TEST(ToolStrip, ARightSwipeOnPageOneStaysAndRunsTheHookOnlyWhereTheRowSaysSo) {
    for (const ActivitySceneInfo* row : {&kWithFirstPageHook, &kWithoutFirstPageHook}) {
        Strip s({768, 1024}, *row);
        s.swipe(100, 500);
        EXPECT_EQ(s.scene->strip().currentPage(), 1);
        EXPECT_FLOAT_EQ(s.stripX(), 0);
        EXPECT_EQ(s.scene->changes.size(), row->firstPageRightSwipeHook ? 1u : 0u);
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
    EXPECT_EQ(s.scene->strip().currentPage(), 2);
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
    EXPECT_EQ(s.scene->strip().currentPage(), 2);
}

TEST(ToolStrip, ATouchThatPicksUpAToolNeverPages) {
    Strip s;
    s.downAt({200, 150});
    ASSERT_TRUE(s.scene->held);
    s.moveAt({100, 150});
    s.moveAt({-300, 150});
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    EXPECT_FLOAT_EQ(s.scene->tool->getPositionX(), -300);
    s.upAt({-300, 150});
    s.seconds(0.25);
    EXPECT_EQ(s.scene->strip().currentPage(), 1);
    EXPECT_TRUE(s.scene->changes.empty());
    EXPECT_FALSE(s.app.logged("count AFTER=0"));
}

TEST(ToolStrip, ATouchOutsideTheStripDoesNotPage) {
    Strip s;
    s.downAt({600, 500});
    s.moveAt({300, 200});
    s.upAt({300, 200});
    s.seconds(0.25);
    EXPECT_FLOAT_EQ(s.stripX(), 0);
    EXPECT_EQ(s.scene->strip().currentPage(), 1);
    EXPECT_FALSE(s.app.logged("parenttouch= 600"));
}

TEST(ToolStrip, TouchesDuringTheIntroDoNothing) {
    GameFixture g;
    g.run(ActivityScene::sceneWith<StripFixture>(kWithFirstPageHook));
    auto* scene = g.screen<StripFixture>();
    g.seconds(3.9);
    g.downAt({600, 150});
    g.moveAt({100, 150});
    g.upAt({100, 150});
    g.seconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_TRUE(scene->drags.empty());
}

} // namespace

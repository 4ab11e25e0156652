// The colour page: opened only by the colour tool, keeping still under the finger, its
// bottles opened and closed by taps, painting, and cancel back to page 4.
#include "HairSalonTest.h"

#include "activities/hair_salon/HairColours.h"
#include "engine/nodes/Menu.h"

namespace salon::test {
namespace {

using hair_salon::ActiveTool;
using namespace hair_salon;

class HairColouring : public HairSalonTest {
protected:
    float capTurn(int i) const { return picture(bottleCapRow(i))->getRotation(); }
    // A stroke across the hanging hair, low enough to miss the roots.
    void paintAcross() { work(line({150, 600}, {600, 600}, 30)); }
    int strandsColoured(int color_no) const {
        int n = 0;
        for (const HairStrand& s : hair().strands()) {
            n += s.color_no == color_no ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HairColouring, TheColourToolOpensPage5) {
    goToPage(4);
    choose(HairOil);
    audio().clearHistory();
    tap(kTools[ColourTool].home);
    EXPECT_EQ(scene->strip().currentPage(), 5);
    EXPECT_NEAR(stripX(), -3072.f, 1.f);
    EXPECT_EQ(plays("selection button.mp3"), 1);
    for (int row = bottleBodyRow(0); row <= bottleColourRow(kBottles - 1); ++row) {
        EXPECT_TRUE(picture(row)->isVisible()) << row;
    }
    EXPECT_EQ(st().cancelMenu->getPosition(), window(kCancelShownAt));
    // Every tool is deselected, and colour mode waits for a bottle.
    EXPECT_EQ(st().active, ActiveTool::None);
    EXPECT_FALSE(st().bottles.colourMode());
    EXPECT_EQ(picture(HairOil)->numberOfRunningActions(), 0u);
}

// The snap of a short swipe is still running when the colour tool is tapped: the page
// must not be carried back to page 4 by it.
TEST_F(HairColouring, OpeningStopsTheStripsRunningSnap) {
    goToPage(4);
    const float page4 = stripX();
    down({720, 60});
    move({700, 60});
    up({700, 60}); // snaps back over 0.2 s
    const float offset = stripX() - page4;
    tap(kTools[ColourTool].home + engine::Vec2(offset, 0));
    ASSERT_EQ(scene->strip().currentPage(), 5);
    seconds(0.5);
    EXPECT_NEAR(stripX(), -3072.f, 1.f);
}

TEST_F(HairColouring, OnPage5TheStripKeepsStillAndOnlyCancelLeaves) {
    openColours();
    const float page5 = stripX();
    // Leftward: not followed; a long one only logs.
    down({700, 60});
    move({400, 60});
    EXPECT_EQ(stripX(), page5);
    up({400, 60});
    seconds(0.3);
    EXPECT_TRUE(logged("layer===5"));
    EXPECT_EQ(scene->strip().currentPage(), 5);
    EXPECT_EQ(stripX(), page5);
    // Rightward, long: nothing; short: back to page 5's place.
    swipe(60, 400);
    EXPECT_EQ(scene->strip().currentPage(), 5);
    EXPECT_EQ(stripX(), page5);
    swipe(60, 200);
    EXPECT_EQ(scene->strip().currentPage(), 5);
    EXPECT_FLOAT_EQ(stripX(), -3072.f);
}

TEST_F(HairColouring, AnotherBottleClosesTheOpenOneEvenWhileItsCapTurns) {
    openColours();
    audio().clearHistory();
    tap(bottle(2));
    tap(bottle(5)); // well within the cap's 0.1 s turn
    EXPECT_EQ(plays("hair_color.m4a"), 2);
    seconds(0.2);
    for (int i = 0; i < kBottles; ++i) {
        EXPECT_EQ(st().bottles.isOpen(i), i == 5) << i;
        EXPECT_FLOAT_EQ(capTurn(i), i == 5 ? -45.f : 0.f) << i;
    }
    EXPECT_EQ(st().active, ActiveTool::Colour);
    paintAcross();
    ASSERT_GT(strandsColoured(5), 0);
    for (int k = 0; k < HairModel::kCount; ++k) {
        if (hair()[k].color_no == 5) {
            EXPECT_EQ(longPiece(k)->getColor(), (engine::Color3B{254, 209, 0})) << k;
            EXPECT_EQ(stubPiece(k)->getColor(), (engine::Color3B{254, 209, 0})) << k;
        } else {
            EXPECT_EQ(longPiece(k)->getColor(), HairModel::kStartTint) << k;
        }
    }
}

TEST_F(HairColouring, AnOpenBottleTappedAgainClosesAndPaintsNothing) {
    openColours();
    tap(bottle(3));
    tap(bottle(3));
    seconds(0.2);
    EXPECT_FALSE(st().bottles.anyOpen());
    EXPECT_FLOAT_EQ(capTurn(3), 0.f);
    EXPECT_EQ(st().active, ActiveTool::Colour);
    paintAcross();
    EXPECT_EQ(strandsColoured(1), HairModel::kCount);
}

TEST_F(HairColouring, BlackPaintingAndTheClippingsOfPaintedHair) {
    openColours();
    tap(bottle(4));
    paintAcross();
    const int black = strandsColoured(4);
    ASSERT_GT(black, 0);
    for (int k = 0; k < HairModel::kCount; ++k) {
        if (hair()[k].color_no == 4) {
            EXPECT_EQ(hair()[k].tint, (engine::Color3B{0, 0, 0}));
        }
    }
    // Cut, the black strands shed black clippings.
    tap({680, 350}); // cancel
    seconds(0.3);
    choose(Scissors);
    work(line({150, 560}, {600, 560}, 40));
    EXPECT_GT(particlesShowing("Hair_Color_Stright4.png"), 0);
}

TEST_F(HairColouring, CancelGoesBackToPage4) {
    openColours();
    tap(bottle(1));
    audio().clearHistory();
    tap({680, 350});
    EXPECT_EQ(plays("Button_press.m4a"), 1);
    seconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 4);
    EXPECT_FLOAT_EQ(stripX(), -2304.f);
    EXPECT_EQ(st().cancelMenu->getPosition(), window(kCancelAwayAt));
    for (int row = bottleBodyRow(0); row <= bottleColourRow(kBottles - 1); ++row) {
        EXPECT_FALSE(picture(row)->isVisible()) << row;
    }
    EXPECT_FALSE(st().bottles.anyOpen());
    EXPECT_FLOAT_EQ(capTurn(1), 0.f);
    // Colour mode stays on, with nothing to paint with.
    EXPECT_TRUE(st().bottles.colourMode());
    paintAcross();
    EXPECT_EQ(strandsColoured(1), HairModel::kCount);
    // Swiping works from page 4 again, and the colour page can be opened again.
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 3);
    goToPage(4);
    openColours();
    EXPECT_EQ(scene->strip().currentPage(), 5);
}

} // namespace
} // namespace salon::test

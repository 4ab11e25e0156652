// The three creams and their showers, played with touches as the player would.
#include "MakeoverTest.h"

namespace salon::test {
namespace {

class CreamsAndShowers : public MakeoverTest {};

TEST_F(CreamsAndShowers, FacePackSpreadThenWashedOffWithTheDirt) {
    engine::Sprite* mask = cream(1).mask;
    engine::Sprite* dirt = cream(1).companion;
    ASSERT_EQ(dirt->getOpacity(), 255);

    down(centreOf(tool(makeover::CreamHeart)));
    EXPECT_EQ(heldRow(), makeover::CreamHeart);
    EXPECT_EQ(plays("selection button.mp3"), 1);

    // Over the face: +5 a move up to 245, then full; the settings hide while dragging.
    for (int i = 0; i < 52; ++i) {
        move({385.f + static_cast<float>(i % 2), 552});
    }
    EXPECT_EQ(mask->getOpacity(), 255);
    EXPECT_TRUE(logged("opacity 5"));
    EXPECT_TRUE(logged("opacity 245"));
    EXPECT_FALSE(scene->settingButton()->isVisible());
    EXPECT_EQ(plays("aha face pack.mp3"), 1);
    EXPECT_EQ(plays("apply cream.mp3"), 1);
    EXPECT_TRUE(looping("apply cream.mp3"));

    // Off the face the cream sound stops, and starts again once back over it.
    move({700, 900});
    EXPECT_FALSE(playing("apply cream.mp3"));
    move({385, 552});
    EXPECT_EQ(plays("apply cream.mp3"), 2);

    up({385, 552});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_TRUE(scene->settingButton()->isVisible());
    EXPECT_EQ(plays("shower plz.mp3"), 1);
    EXPECT_FALSE(playing("apply cream.mp3"));
    EXPECT_FLOAT_EQ(tool(makeover::CreamHeart)->getPositionX(), 285 * sx() + 15);
    EXPECT_FLOAT_EQ(tool(makeover::CreamHeart)->getPositionY(), 167 * sy());
    EXPECT_EQ(tool(makeover::CreamHeart)->getZOrder(), 5);

    // The shower: grabbed through the shower zone, its water follows, each move over the
    // face takes 5 off the pack and the dirt.
    down(centreOf(state().showerZone));
    ASSERT_EQ(heldRow(), makeover::Shower1);
    EXPECT_EQ(plays("selection button.mp3"), 2);
    EXPECT_TRUE(looping("shower.mp3"));
    EXPECT_EQ(showerTool(1)->getTexture()->file(), "makeover_shower.png");
    move({500, 500});
    EXPECT_EQ(mask->getOpacity(), 250);
    EXPECT_EQ(dirt->getOpacity(), 250);
    EXPECT_EQ(bursts(), 0);
    for (int i = 0; mask->getOpacity() > 0 && i < 60; ++i) {
        move({500.f + static_cast<float>(i % 2), 500});
    }
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_EQ(dirt->getOpacity(), 0);
    EXPECT_FALSE(dirt->isVisible());
    EXPECT_EQ(plays("aha.mp3"), 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_FALSE(cream(1).applied);

    // Further washing changes nothing and fires nothing.
    moves({{501, 500}, {500, 500}});
    up({500, 500});
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("aha.mp3"), 1);
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_EQ(showerTool(1)->getTexture()->file(), "makeover_panel_shower.png");
    EXPECT_EQ(showerTool(1)->getPosition(), window({610, 157}));
    EXPECT_EQ(state().showerZone->getPosition(), window({600, 210}));
    EXPECT_EQ(state().washZone->getPosition(), window({12000, 12000}));
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(CreamsAndShowers, ShoweringBeforeAnyCreamChangesNothing) {
    use(state().showerZone, {{500, 500}, {501, 500}, {500, 500}, {420, 480}});
    EXPECT_EQ(cream(1).companion->getOpacity(), 255);
    EXPECT_TRUE(cream(1).companion->isVisible());
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(plays("aha.mp3"), 0);
}

TEST_F(CreamsAndShowers, ALittleCreamWashesOffAtOnce) {
    spread(tool(makeover::CreamHeart), 1);
    ASSERT_EQ(cream(1).mask->getOpacity(), 5);
    down(centreOf(state().showerZone));
    move({500, 500});
    EXPECT_EQ(cream(1).mask->getOpacity(), 0);
    EXPECT_FALSE(cream(1).companion->isVisible());
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("aha.mp3"), 1);
    up({500, 500});
}

TEST_F(CreamsAndShowers, TheShowerStaysOnThe700Line) {
    down(centreOf(state().showerZone));
    move({500, 950});
    EXPECT_FLOAT_EQ(showerTool(1)->getPositionY(), 700 * sy());
    EXPECT_FLOAT_EQ(showerTool(1)->getPositionX(), 500 * sx());
    EXPECT_FLOAT_EQ(state().showerZone->getPositionY(), 700 * sy());
    // The jet hangs below the held shower.
    EXPECT_FLOAT_EQ(state().washZone->getPositionY(), 770 * sy());
    move({500, 600});
    EXPECT_FLOAT_EQ(showerTool(1)->getPositionY(), 600 * sy());
    up({500, 600});
}

// Each cream page: its brush, mask, what the wash removes, and its completion line.
struct CreamPage {
    int page;
    const char* name;
    int brush; // tool row
    const char* creamSound;
    const char* line;
};

const CreamPage kCreamPages[] = {
    {1, "face pack", makeover::CreamHeart, "apply cream.mp3", "aha.mp3"},
    {2, "dot cream", makeover::DotCreamBrush, "brush cream.mp3", "good job.mp3"},
    {3, "scrub", makeover::ScrubBrush, "scruber cream.mp3", "yes.mp3"},
};

TEST_F(CreamsAndShowers, EachCreamSpreadAndWashedOff) {
    for (const CreamPage& c : kCreamPages) {
        SCOPED_TRACE(c.name);
        goToPage(c.page);
        engine::Sprite* mask = cream(c.page).mask;
        engine::Sprite* companion = cream(c.page).companion;
        const int before = bursts();

        spread(tool(c.brush), 20);
        EXPECT_EQ(mask->getOpacity(), 100);
        EXPECT_EQ(plays(c.creamSound), 1);
        EXPECT_EQ(plays("shower plz.mp3"), c.page);

        shower(mask);
        EXPECT_EQ(mask->getOpacity(), 0);
        EXPECT_FALSE(companion->isVisible());
        EXPECT_EQ(plays(c.line), 1);
        EXPECT_EQ(bursts(), before + 1);
    }
    // The page-2 shower is taken up without the selection click (the others click).
    EXPECT_EQ(plays("selection button.mp3"), 3 + 2);
    EXPECT_EQ(plays("shower.mp3"), 3);
}

TEST_F(CreamsAndShowers, TheScrubBrushIsDrawnRightOfTheFinger) {
    goToPage(3);
    down(centreOf(tool(makeover::ScrubBrush)));
    move({385, 552});
    EXPECT_FLOAT_EQ(tool(makeover::ScrubBrush)->getPositionX(), 435 * sx());
    EXPECT_EQ(tool(makeover::ScrubBrush)->getZOrder(), 500);
    up({385, 552});
    EXPECT_EQ(tool(makeover::ScrubBrush)->getPosition(), window({457, 191}));
    EXPECT_EQ(tool(makeover::ScrubBrush)->getZOrder(), 5);
}

TEST_F(CreamsAndShowers, TakingACreamUpAgainClearsItsMask) {
    for (const CreamPage& c : kCreamPages) {
        SCOPED_TRACE(c.name);
        goToPage(c.page);
        engine::Sprite* mask = cream(c.page).mask;
        spread(tool(c.brush), 10);
        ASSERT_EQ(mask->getOpacity(), 50);
        down(centreOf(tool(c.brush)));
        EXPECT_EQ(mask->getOpacity(), 0);
        up(centreOf(tool(c.brush)));
    }
}

TEST_F(CreamsAndShowers, AClearedMaskWithItsMarkStillSetWashesOnlyOnPages2And3) {
    // Cream touched the face, then the brush was taken up again and put back without
    // touching it: the mask is clear but the cream counts as applied. Page 1 then has
    // nothing to wash; pages 2 and 3 finish their wash on the first move.
    for (const CreamPage& c : kCreamPages) {
        SCOPED_TRACE(c.name);
        goToPage(c.page);
        engine::Sprite* companion = cream(c.page).companion;
        const int before = bursts();
        spread(tool(c.brush), 1);
        down(centreOf(tool(c.brush)));
        up(centreOf(tool(c.brush)));
        ASSERT_EQ(cream(c.page).mask->getOpacity(), 0);

        use(state().showerZone, {{500, 500}});
        if (c.page == 1) {
            EXPECT_TRUE(companion->isVisible());
            EXPECT_EQ(companion->getOpacity(), 255);
            EXPECT_EQ(bursts(), before);
        } else {
            EXPECT_FALSE(companion->isVisible());
            EXPECT_EQ(plays(c.line), 1);
            EXPECT_EQ(bursts(), before + 1);
        }
    }
}

TEST_F(CreamsAndShowers, AWashCompletesOncePerCreamingAndAgainAfterNewCream) {
    spread(tool(makeover::CreamHeart), 4);
    shower(cream(1).mask);
    ASSERT_EQ(bursts(), 1);
    // New cream on an already clean face: the wash completes again (the dirt stays gone).
    spread(tool(makeover::CreamHeart), 4);
    EXPECT_EQ(cream(1).mask->getOpacity(), 20);
    shower(cream(1).mask);
    EXPECT_EQ(bursts(), 2);
    EXPECT_EQ(plays("aha.mp3"), 2);
    EXPECT_FALSE(cream(1).companion->isVisible());
    EXPECT_EQ(cream(1).companion->getOpacity(), 0);
}

TEST_F(CreamsAndShowers, LeavingACreamPageTakesItsHalfSpreadCreamOff) {
    struct Case {
        int page;
        bool left; // swipe towards the next page
        int brush; // tool row
    };
    const Case cases[] = {
        {1, true, makeover::CreamHeart},     {2, true, makeover::DotCreamBrush},
        {2, false, makeover::DotCreamBrush}, {3, true, makeover::ScrubBrush},
        {3, false, makeover::ScrubBrush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.left ? " left" : " right"));
        goToPage(c.page);
        spread(tool(c.brush), 6);
        ASSERT_EQ(cream(c.page).mask->getOpacity(), 30);
        c.left ? swipeLeft() : swipeRight();
        EXPECT_EQ(scene->strip().currentPage(), c.page + (c.left ? 1 : -1));
        EXPECT_EQ(cream(c.page).mask->getOpacity(), 0);
        EXPECT_FALSE(cream(1).applied || cream(2).applied || cream(3).applied);
    }
    // What no wash removed is still there.
    EXPECT_TRUE(cream(1).companion->isVisible());
    EXPECT_TRUE(cream(2).companion->isVisible());
    EXPECT_TRUE(cream(3).companion->isVisible());
    EXPECT_EQ(bursts(), 0);
}

TEST_F(CreamsAndShowers, TheShowerZoneWaitsOverEachPagesShower) {
    // Each page's shower is grabbed through the zone, which the swipe leading to the page
    // leaves over that page's shower.
    const auto zoneOverShower = [this](int page) {
        return state().showerZone->boundingBox().intersectsRect(showerTool(page)->boundingBox());
    };
    for (const int page : {1, 2, 3, 2, 1}) {
        SCOPED_TRACE(page);
        goToPage(page);
        EXPECT_TRUE(zoneOverShower(page));
    }
    // A shower put back leaves the zone over its own page's shower.
    for (const int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        goToPage(page);
        use(state().showerZone, {{500, 500}});
        EXPECT_TRUE(zoneOverShower(page));
    }
}

} // namespace
} // namespace salon::test

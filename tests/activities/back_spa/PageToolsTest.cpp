// Taking up and putting back the tools of pages 1 and 2, the oil bottle, and the brush's hop.
#include "BackSpaTest.h"

#include <functional>

namespace salon::test {
namespace {

// Takes tools up, drags them and lets them go, checking that picture, position, z-order and sounds
// return to their resting state. A table drives the steps shared by five tools; separate tests
// cover the oil bottle's tilt and the brush's hop, which a tap on the cream bottle starts. The hop
// and a drag both set the brush's position, so several tests let time pass before checking it, to
// expose a hop that is still running.
class PageTools : public BackSpaTest {};

// One row per tool: the picture while held, the one after release, and the line heard on release.
// The page is not listed here but read from kTools, so the two cannot disagree.
struct PutBackCase {
    back_spa::ToolRow row;
    const char* heldImage;
    const char* restImage;   // the picture on the strip after the first use
    const char* releaseLine; // nullptr: none
};

// The soap and the steamer stay on the strip with their held pictures.
const PutBackCase kPutBack[] = {
    {back_spa::kOilBottle, "Back_spa_cream-.png", "Back_spa_cream-button.png",
     "oh scruber time.mp3"},
    {back_spa::kSoap, "Back_spa_soap.png", "Back_spa_soap.png", "wipe of the back.mp3"},
    {back_spa::kSteamer, "Back_spa_steam.png", "Back_spa_steam.png", nullptr},
    {back_spa::kBrush, "Back_spa_brush.png", "Back_spa_brush-button.png", "wipe of the back.mp3"},
    {back_spa::kTowel, "Back_spa_towel.png", "Back_spa_towel-button.png", nullptr},
};

TEST_F(PageTools, EachToolIsHeldDraggedAboveEverythingAndPutBack) {
    for (const PutBackCase& c : kPutBack) {
        const int page = back_spa::kTools[c.row].page;
        SCOPED_TRACE(c.heldImage);
        goToPage(page);
        engine::Sprite* held = tool(c.row);
        const engine::Vec2 home = held->getPosition();
        // Sounds are compared with counts taken just before the touch, because the rows share one
        // scene. Soap and brush also share a release line, so the brush's row starts with that
        // line already played once.
        const int selections = plays("selection button.mp3");
        const int lines = c.releaseLine ? plays(c.releaseLine) : 0;

        down(centreOf(held));
        EXPECT_EQ(heldRow(), c.row);
        EXPECT_EQ(plays("selection button.mp3"), selections + 1);
        EXPECT_EQ(imageOf(held), c.heldImage);
        EXPECT_EQ(scene->strip().touchMode(), ToolStrip::kModeTool);

        // Dragged across the strip's width: the tool follows, the strip stays on its page.
        move({700, 120});
        EXPECT_EQ(held->getPosition(), window({700, 120}));
        // 5000 while dragged against 500 at rest. The setting button is hidden for the drag and
        // must be back after the release.
        EXPECT_EQ(held->getZOrder(), 5000);
        EXPECT_FALSE(scene->settingButton()->isVisible());

        up({700, 120});
        EXPECT_EQ(heldRow(), ToolShelf::kNone);
        EXPECT_EQ(scene->strip().currentPage(), page);
        // Checked straight after the release with no time passed, so the tool has to jump home
        // rather than glide there.
        EXPECT_EQ(held->getPosition(), home);
        EXPECT_EQ(held->getZOrder(), 500);
        EXPECT_EQ(imageOf(held), c.restImage);
        EXPECT_TRUE(scene->settingButton()->isVisible());
        // Rows with a null line skip this check; nothing is asserted about their release sound.
        if (c.releaseLine) {
            EXPECT_EQ(plays(c.releaseLine), lines + 1);
        }
    }
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(PageTools, TheOilBottleTiltsFromTheLine550AndSpeaksOncePerDrag) {
    engine::Sprite* bottle = tool(back_spa::kOilBottle);
    down(centreOf(bottle));
    // One point below the line, so the bottle stays upright and silent; y = 550 itself already
    // tilts it.
    move({400, 549});
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0.f);
    // Over the girl the oil flows just below and right of the finger.
    EXPECT_EQ(state().oilStream->getPosition(), window({400, 549}) + engine::Vec2(30, 20));
    EXPECT_EQ(plays("golden liquid drop.mp3"), 0);

    move({400, 550});
    EXPECT_FLOAT_EQ(bottle->getRotation(), 30.f);
    EXPECT_EQ(plays("golden liquid drop.mp3"), 1);
    EXPECT_EQ(plays("i am feeling ticklish.mp3"), 1);
    // The finger crosses 550 upwards twice more within the same drag, yet the count stays at 1.
    // The drag ends its crossings at y = 800, so the tilt is still 30.
    moves({{400, 500}, {400, 700}, {400, 500}, {400, 800}});
    EXPECT_EQ(plays("golden liquid drop.mp3"), 1);
    EXPECT_FLOAT_EQ(bottle->getRotation(), 30.f);

    // Off the girl (the tilted bottle is wider) the stream is parked.
    move({760, 800});
    EXPECT_EQ(state().oilStream->getPosition(), window({12000, 12000}));

    up({760, 800});
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0.f);
    // After the release the stream lies above the window's top edge, out of sight.
    EXPECT_GT(state().oilStream->getPositionY(), window({0, 1024}).y);

    // A new drag speaks again.
    use(bottle, {{400, 600}});
    // Two in all: one from each drag, so the once-only rule starts afresh at pick-up.
    EXPECT_EQ(plays("golden liquid drop.mp3"), 2);
}

TEST_F(PageTools, TheBrushHopsFromHomeAndLandsThereHoweverOftenTheBottleIsTapped) {
    goToPage(2);
    engine::Sprite* brush = tool(back_spa::kBrush);
    // Read before the first tap, while the brush is at rest. Once it hops, its position is no
    // longer home.
    const engine::Vec2 home = brush->getPosition();
    const engine::Vec2 bottle = centreOf(tool(back_spa::kCreamBottle));
    down(bottle);
    // The cream bottle answers a tap with the selection sound but is not itself taken up.
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_EQ(plays("selection button.mp3"), 1);
    up(bottle);
    // Taps while the brush is in the air.
    for (int i = 0; i < 3; ++i) {
        seconds(0.25);
        // Makes sure that the brush really is in the air, otherwise the next tap would not test an
        // interrupted hop.
        ASSERT_NE(brush->getPosition(), home);
        down(bottle);
        up(bottle);
        // Hops must not stack: two running at once would both move the brush and could land it
        // away from home.
        EXPECT_LE(brush->numberOfRunningActions(), 1u);
    }
    // Long enough for the last hop to end, counted from the last tap. A hop that took its start
    // from a mid-air position would miss home here.
    seconds(1.1);
    EXPECT_EQ(brush->getPosition(), home);
    EXPECT_EQ(brush->numberOfRunningActions(), 0u);
}

TEST_F(PageTools, ABrushTakenUpMidHopFollowsTheFinger) {
    goToPage(2);
    const engine::Vec2 bottle = centreOf(tool(back_spa::kCreamBottle));
    down(bottle);
    up(bottle);
    seconds(0.2);
    // The centre is read now, in mid-hop, so the finger goes down where the brush is at this
    // moment and not at its home.
    down(centreOf(tool(back_spa::kBrush)));
    ASSERT_EQ(heldRow(), back_spa::kBrush);
    move({400, 500});
    // Frames pass with the finger still. A hop not stopped by the pick-up would carry the brush
    // away from the finger.
    frames(5);
    EXPECT_EQ(tool(back_spa::kBrush)->getPosition(), window({400, 500}));
    up({400, 500});
    EXPECT_EQ(tool(back_spa::kBrush)->getPosition(), window({286, 173}));
}

TEST_F(PageTools, ACancelledTouchPutsTheToolBackInSilence) {
    down(centreOf(tool(back_spa::kSoap)));
    moves({{400, 400}, {401, 400}});
    // The loop must be running first, or its silence after the cancel would prove nothing.
    ASSERT_TRUE(looping("scruber.mp3"));
    cancel({401, 400});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_FALSE(playing("scruber.mp3"));
    EXPECT_EQ(tool(back_spa::kSoap)->getZOrder(), 500);
    // The 10 and 15 are added after scaling, so they stay the same in every window size. Here,
    // with both ratios 1, home is (269, 195).
    EXPECT_EQ(tool(back_spa::kSoap)->getPosition(), engine::Vec2(259 * sx() + 10, 180 * sy() + 15));
    EXPECT_TRUE(scene->settingButton()->isVisible());
    EXPECT_EQ(scene->strip().currentPage(), 1);
}

TEST_F(PageTools, ASecondFingerOnTheBottleLeavesTheHeldBrushAlone) {
    goToPage(2);
    down(centreOf(tool(back_spa::kBrush)), 0);
    move({400, 500}, 0);
    // The last argument tells the fingers apart: 0 holds the brush while 1 taps the bottle, which
    // would otherwise start a hop.
    down(centreOf(tool(back_spa::kCreamBottle)), 1);
    frames(10);
    EXPECT_EQ(tool(back_spa::kBrush)->getPosition(), window({400, 500}));
    EXPECT_EQ(tool(back_spa::kBrush)->numberOfRunningActions(), 0u);
    EXPECT_EQ(heldRow(), back_spa::kBrush);
}

} // namespace
} // namespace salon::test

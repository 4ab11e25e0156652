// The scene as built, which touches pick tools, and the small window's other distances.
#include "MakeoverTest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"

namespace salon::test {
namespace {

// Checks the built makeover scene first, then drives it with scripted fingers and reads the result
// back from the scene state, the held row and the recorded sounds. Gestures use design points,
// while node positions are compared through window(), which scales them to the window in use. A
// tool has to be taken up from the strip page in view, so tests for later pages call goToPage
// first. The small window class at the end repeats part of this where the scene uses other
// distances.
class MakeOver_1Scene : public MakeoverTest {};

TEST_F(MakeOver_1Scene, BuiltWithEveryPictureAndToolInPlace) {
    // The streamed front() is evaluated only when the check fails, which means the list has an
    // entry, so an empty vector is not read.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    EXPECT_TRUE(logged("selected character is:=1 "));
    EXPECT_EQ(state().character->getTexture()->file(), "MakeOver_character-1.png");

    // Tools lie on their own strip page, at their places.
    struct Placed {
        engine::Sprite* sprite;
        int page;
        engine::Vec2 at;
    };
    // Positions are relative to the parent page, which is why the pimple remover on page 2 and the
    // tweezer on page 3 can share {180, 164}.
    const Placed tools[] = {
        {tool(makeover::CreamHeart), 1, {300, 167}},
        {showerTool(1), 1, {610, 157}},
        {tool(makeover::PimpleRemover), 2, {180, 164}},
        {tool(makeover::DotCreamBrush), 2, {457, 191}},
        {showerTool(2), 2, {655, 169}},
        {tool(makeover::Tweezer), 3, {180, 164}},
        {tool(makeover::ScrubBrush), 3, {457, 191}},
        {showerTool(3), 3, {655, 169}},
        {tool(makeover::Towel), 4, {615, 233}},
        {tool(makeover::Steamer), 4, {418, 231}},
        {slice(1), 4, {132, 170}},
        {slice(2), 4, {203, 170}},
        {tool(makeover::PerfumeBottle), 5, {402, 228}},
    };
    for (const Placed& t : tools) {
        SCOPED_TRACE(t.sprite->getTexture()->file());
        EXPECT_EQ(t.sprite->getParent(), scene->strip().page(t.page));
        EXPECT_EQ(t.sprite->getPosition(), window(t.at));
    }

    // Overlays start clear or in view as the girl's untreated face needs.
    EXPECT_EQ(cream(1).mask->getOpacity(), 0);
    EXPECT_EQ(cream(2).mask->getOpacity(), 0);
    EXPECT_EQ(cream(3).mask->getOpacity(), 0);
    EXPECT_EQ(cream(1).companion->getOpacity(), 255);
    EXPECT_TRUE(cream(2).companion->isVisible());
    EXPECT_TRUE(cream(3).companion->isVisible());
    for (int i = 1; i <= makeover::kDrops; ++i) {
        EXPECT_FALSE(state().drops[i - 1]->isVisible());
    }
    EXPECT_EQ(state().eyeLemons[0].sprite->getTag(), makeover::kLemonNotPlaced);
    EXPECT_EQ(tool(makeover::Steamer)->getTag(), makeover::kSteamerMayComplete);
    EXPECT_EQ(state().showerWater->file(), "IPAD_NEW.plist");
    EXPECT_EQ(state().perfumeMist->file(), "SprayParticle.plist");
    // The touch marker is drawn below the background: only its box is used.
    EXPECT_EQ(state().touchMarker.sprite()->getZOrder(), -1);
    // These boxes are compared without window(), which works because at 768 by 1024 design points
    // and window points coincide.
    EXPECT_EQ(state().eyeTargets[0], engine::Rect(240, 480, 100, 100));
    EXPECT_EQ(state().eyeTargets[1], engine::Rect(490, 563, 100, 100));
}

TEST_F(MakeOver_1Scene, TheGirlIsTheChosenOne) {
    for (int k = 1; k <= 4; ++k) {
        character_no = k;
        // The picture is checked with no frame run, so character_no must be set before scene()
        // builds the layer.
        engine::Scene* s = MakeOver_1::scene();
        const auto* layer = static_cast<MakeOver_1*>(s->getChildren().front());
        EXPECT_EQ(layer->state().character->getTexture()->file(),
                  "MakeOver_character-" + std::to_string(k) + ".png");
    }
}

// Picking is decided where the touch begins; passing over a tool later in the same touch must not
// take it up.
TEST_F(MakeOver_1Scene, OnlyTouchesThatBeginOnTheStripPickTools) {
    // Begun on the face, then over the heart: nothing is picked and nothing sounds.
    down({385, 552});
    move(centreOf(tool(makeover::CreamHeart)));
    move({385, 552});
    up({385, 552});
    EXPECT_EQ(cream(1).mask->getOpacity(), 0);
    EXPECT_EQ(plays("selection button.mp3"), 0);
    // The touch marker still went to where the finger came down.
    EXPECT_EQ(state().touchMarker.sprite()->getPosition(), window({385, 552}));
}

TEST_F(MakeOver_1Scene, TheBottlesAndThePlateAreOnlyDecoration) {
    struct Case {
        int page;
        engine::Vec2 at; // on the decoration, clear of every tool
    };
    // The margins are small: on page 2 the point is 37 left of the cream brush's place at {457,
    // 191}, so a wider tool box would turn this into a pick.
    const Case cases[] = {{1, {180, 177}}, {2, {420, 190}}, {3, {420, 190}}, {4, {90, 130}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        goToPage(c.page);
        down(c.at);
        EXPECT_EQ(heldRow(), ToolShelf::kNone);
        moves({{385, 552}, {500, 500}});
        up({500, 500});
        EXPECT_EQ(plays("selection button.mp3"), 0);
    }
    EXPECT_EQ(cream(1).mask->getOpacity(), 0);
    EXPECT_EQ(cream(2).mask->getOpacity(), 0);
    EXPECT_EQ(cream(3).mask->getOpacity(), 0);
    EXPECT_TRUE(cream(1).companion->isVisible());
}

TEST_F(MakeOver_1Scene, AHeldToolNeverPagesTheStrip) {
    down(centreOf(tool(makeover::CreamHeart)));
    // From the heart's place at x = 300 to x = 20 is a drag of 280 to the left, the direction that
    // pages forward on an empty part of the strip.
    moves({{100, 150}, {20, 150}});
    up({20, 150});
    // Leaves time for a snap to run, so paging that starts on release would show too.
    seconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(scene->strip().container()->getPositionX(), 0.f);
}

TEST_F(MakeOver_1Scene, DuringTheIntroNothingIsPicked) {
    engine::Scene* s = MakeOver_1::scene();
    director().replaceScene(s);
    frames(1);
    // Helpers such as state() and tool() read through this pointer, so it has to follow the
    // replacement scene.
    scene = static_cast<MakeOver_1*>(s->getChildren().front());
    // Touch comes on 4.0 s into the intro: 3.9 s is just short of it, and the 0.2 s further down
    // goes past it.
    seconds(3.9);
    down({300, 167});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    up({300, 167});
    seconds(0.2);
    down({300, 167});
    EXPECT_EQ(heldRow(), makeover::CreamHeart);
    up({300, 167});
}

TEST_F(MakeOver_1Scene, ACancelledTouchPutsTheToolBackAndSilencesIt) {
    down(centreOf(state().showerZone));
    move({500, 500});
    // Without this the silence checked after the cancel could pass on a sound that had not
    // started.
    ASSERT_TRUE(looping("shower.mp3"));
    touch(engine::TouchPhase::Cancelled, {500, 500});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_EQ(showerTool(1)->getPosition(), window({610, 157}));
    EXPECT_TRUE(scene->settingButton()->isVisible());
}

TEST_F(MakeOver_1Scene, ASecondFingerPicksNothingWhileAToolIsHeld) {
    down(centreOf(tool(makeover::CreamHeart)));
    // The same touch by finger 0 would take up the shower and start its loop.
    down(centreOf(state().showerZone), 1);
    EXPECT_EQ(heldRow(), makeover::CreamHeart);
    EXPECT_FALSE(looping("shower.mp3"));
    // The first finger still drags the heart, not the strip.
    moves({{100, 150}, {20, 150}});
    // The heart sits exactly at the finger, with no offset.
    EXPECT_EQ(tool(makeover::CreamHeart)->getPosition(), window({20, 150}));
    EXPECT_EQ(scene->strip().container()->getPositionX(), 0.f);
    up({20, 150});
}

TEST_F(MakeOver_1Scene, ALongRightSwipeOnPage1OrLeftOnPage5StaysPut) {
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 1);
    goToPage(5);
    swipeLeft();
    EXPECT_EQ(scene->strip().currentPage(), 5);
    // Page n puts the container at -(n - 1) page widths, so page 5 gives -4 * 768 = -3072 design
    // points, scaled by sx().
    EXPECT_EQ(scene->strip().container()->getPositionX(), -4 * 768 * sx());
}

TEST_F(MakeOver_1Scene, LeavingStopsTheLoopingToolSounds) {
    // The finger still holds the heart over the face when the scene is left.
    down(centreOf(tool(makeover::CreamHeart)));
    moves({{385, 552}, {386, 552}});
    ASSERT_TRUE(looping("apply cream.mp3"));
    director().sendBackKey();
    frames(2);
    EXPECT_EQ(screenName(), "LevelScreen");
    EXPECT_FALSE(playing("apply cream.mp3"));
}

TEST_F(MakeOver_1Scene, LeavingByTheActivityListStopsTheLoopingToolSounds) {
    // Finger 0 holds the shower; finger 1 opens the panel and presses the activity list.
    down(centreOf(state().showerZone));
    // The shower loops from the moment it is picked, before a move.
    ASSERT_TRUE(looping("shower.mp3"));
    tap({85, 930}, 1);
    // The panel needs this time to open before its activity list can be pressed; the longer wait
    // below covers the change of screen.
    seconds(1.2);
    tap({85, 790}, 1);
    seconds(2.1);
    EXPECT_EQ(screenName(), "LevelScreen");
    EXPECT_FALSE(playing("shower.mp3"));
}

// The same scene on a window of exactly 320 by 480: its own shower water and distances.
class SmallWindow : public MakeoverTest {
protected:
    SmallWindow() : MakeoverTest({320.f, 480.f}) {}
};

TEST_F(SmallWindow, TheFacePackCanBeSpreadAndWashedOff) {
    EXPECT_EQ(state().showerWater->file(), "i5 .plist");
    EXPECT_FLOAT_EQ(state().showerWater->getScaleX(), scene->meanRatio());

    spread(tool(makeover::CreamHeart), 3);
    // Three moves bring the mask from 0 to 15, an average of 5 a move, which leaves little to wash
    // off below.
    EXPECT_EQ(cream(1).mask->getOpacity(), 15);

    down(centreOf(state().showerZone));
    const engine::Vec2 finger = window({500, 500});
    move({500, 500});
    // The offsets are added after window(), so they are window points and do not shrink with the
    // design scale.
    EXPECT_EQ(state().washZone->getPosition(), engine::Vec2(finger.x - 80, finger.y));
    EXPECT_EQ(state().showerWater->getPosition(), engine::Vec2(finger.x - 30, finger.y + 70));
    EXPECT_FLOAT_EQ(state().washZone->getScaleY(), 0.7f);
    // The x alternates between 500 and 501 so that each step is a real move. The limit of 5 ends
    // the loop even if the mask stays, and the companion and burst checks then fail.
    for (int i = 0; cream(1).mask->getOpacity() > 0 && i < 5; ++i) {
        move({500.f + static_cast<float>(i % 2), 500});
    }
    up({500, 500});
    EXPECT_FALSE(cream(1).companion->isVisible());
    EXPECT_EQ(bursts(), 1);
}

TEST_F(SmallWindow, TheTipSitsCloserToTheFinger) {
    goToPage(2);
    down(centreOf(tool(makeover::PimpleRemover)));
    move({400, 500});
    const engine::Vec2 finger = window({400, 500});
    // The tip is 40 left of and 5 above the finger here, against 100 and 25 in the full-size
    // window.
    EXPECT_EQ(state().tipMarker.sprite()->getPosition(), engine::Vec2(finger.x - 40, finger.y + 5));
    up({400, 500});
}

} // namespace
} // namespace salon::test

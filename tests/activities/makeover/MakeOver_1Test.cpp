// The scene as built, which touches pick tools, and the small window's other distances.
#include "MakeoverFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"

namespace salon::test {
namespace {

using Held = MakeOver_1::HeldTool;

class MakeOver_1Scene : public MakeoverFixture {};

TEST_F(MakeOver_1Scene, BuiltWithEveryPictureAndToolInPlace) {
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    EXPECT_TRUE(logged("selected character is:=1 "));
    EXPECT_EQ(scene->character()->getTexture()->file(), "MakeOver_character-1.png");

    // Tools lie on their own strip page, at their places.
    struct Tool {
        engine::Sprite* sprite;
        int page;
        engine::Vec2 at;
    };
    const Tool tools[] = {
        {scene->creamHeart(), 1, {300, 167}},    {scene->shower(1), 1, {610, 157}},
        {scene->pimpleRemover(), 2, {180, 164}}, {scene->dotCreamBrush(), 2, {457, 191}},
        {scene->shower(2), 2, {655, 169}},       {scene->tweezer(), 3, {180, 164}},
        {scene->scrubBrush(), 3, {457, 191}},    {scene->shower(3), 3, {655, 169}},
        {scene->towel(), 4, {615, 233}},         {scene->steamer(), 4, {418, 231}},
        {scene->lemonSlice(1), 4, {132, 170}},   {scene->lemonSlice(2), 4, {203, 170}},
        {scene->perfumeBottle(), 5, {402, 228}},
    };
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.sprite->getTexture()->file());
        EXPECT_EQ(t.sprite->getParent(), scene->strip().page(t.page));
        EXPECT_EQ(t.sprite->getPosition(), window(t.at));
    }

    // Overlays start clear or in view as the girl's untreated face needs.
    EXPECT_EQ(scene->purpleMask()->getOpacity(), 0);
    EXPECT_EQ(scene->pinkMask()->getOpacity(), 0);
    EXPECT_EQ(scene->greenMask()->getOpacity(), 0);
    EXPECT_EQ(scene->dirt()->getOpacity(), 255);
    EXPECT_TRUE(scene->pimpleDots()->isVisible());
    EXPECT_TRUE(scene->faceSpots()->isVisible());
    for (int i = 1; i <= MakeOver_1::kDrops; ++i) {
        EXPECT_FALSE(scene->waterDrop(i)->isVisible());
    }
    EXPECT_EQ(scene->eyeLemon(1)->getTag(), MakeOver_1::kLemonNotPlaced);
    EXPECT_EQ(scene->steamer()->getTag(), MakeOver_1::kSteamerMayComplete);
    EXPECT_EQ(scene->showerWater()->file(), "IPAD_NEW.plist");
    EXPECT_EQ(scene->perfumeMist()->file(), "SprayParticle.plist");
    // The touch marker is drawn below the background: only its box is used.
    EXPECT_EQ(scene->touchMarker()->getZOrder(), -1);
    EXPECT_EQ(scene->eyeTarget(1), engine::Rect(240, 480, 100, 100));
    EXPECT_EQ(scene->eyeTarget(2), engine::Rect(490, 563, 100, 100));
}

TEST_F(MakeOver_1Scene, TheGirlIsTheChosenOne) {
    for (int k = 1; k <= 4; ++k) {
        character_no = k;
        engine::Scene* s = MakeOver_1::scene();
        const auto* layer = static_cast<MakeOver_1*>(s->getChildren().front());
        EXPECT_EQ(layer->character()->getTexture()->file(),
                  "MakeOver_character-" + std::to_string(k) + ".png");
    }
}

TEST_F(MakeOver_1Scene, OnlyTouchesThatBeginOnTheStripPickTools) {
    // Begun on the face, then over the heart: nothing is picked and nothing sounds.
    down({385, 552});
    move(centreOf(scene->creamHeart()));
    move({385, 552});
    up({385, 552});
    EXPECT_EQ(scene->purpleMask()->getOpacity(), 0);
    EXPECT_EQ(plays("selection button.mp3"), 0);
    // The touch marker still went to where the finger came down.
    EXPECT_EQ(scene->touchMarker()->getPosition(), window({385, 552}));
}

TEST_F(MakeOver_1Scene, TheBottlesAndThePlateAreOnlyDecoration) {
    struct Case {
        int page;
        engine::Vec2 at; // on the decoration, clear of every tool
    };
    const Case cases[] = {{1, {180, 177}}, {2, {420, 190}}, {3, {420, 190}}, {4, {90, 130}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        goToPage(c.page);
        down(c.at);
        EXPECT_EQ(scene->heldTool(), Held::None);
        moves({{385, 552}, {500, 500}});
        up({500, 500});
        EXPECT_EQ(plays("selection button.mp3"), 0);
    }
    EXPECT_EQ(scene->purpleMask()->getOpacity(), 0);
    EXPECT_EQ(scene->pinkMask()->getOpacity(), 0);
    EXPECT_EQ(scene->greenMask()->getOpacity(), 0);
    EXPECT_TRUE(scene->dirt()->isVisible());
}

TEST_F(MakeOver_1Scene, AHeldToolNeverPagesTheStrip) {
    down(centreOf(scene->creamHeart()));
    moves({{100, 150}, {20, 150}});
    up({20, 150});
    seconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(scene->strip().container()->getPositionX(), 0.f);
}

TEST_F(MakeOver_1Scene, DuringTheIntroNothingIsPicked) {
    engine::Scene* s = MakeOver_1::scene();
    director().replaceScene(s);
    frames(1);
    scene = static_cast<MakeOver_1*>(s->getChildren().front());
    seconds(3.9);
    down({300, 167});
    EXPECT_EQ(scene->heldTool(), Held::None);
    up({300, 167});
    seconds(0.2);
    down({300, 167});
    EXPECT_EQ(scene->heldTool(), Held::CreamHeart);
    up({300, 167});
}

TEST_F(MakeOver_1Scene, ACancelledTouchPutsTheToolBackAndSilencesIt) {
    down(centreOf(scene->showerZone()));
    move({500, 500});
    ASSERT_TRUE(looping("shower.mp3"));
    touch(engine::TouchPhase::Cancelled, {500, 500});
    EXPECT_EQ(scene->heldTool(), Held::None);
    EXPECT_FALSE(audio().isEffectPlaying("shower.mp3"));
    EXPECT_EQ(scene->shower(1)->getPosition(), window({610, 157}));
    EXPECT_TRUE(scene->settingButton()->isVisible());
}

TEST_F(MakeOver_1Scene, ASecondFingerPicksNothingWhileAToolIsHeld) {
    down(centreOf(scene->creamHeart()));
    director().queueTouches(
        engine::TouchPhase::Began,
        {engine::TouchPoint{1, director().convertToUI(window(centreOf(scene->showerZone())))}});
    frames(1);
    EXPECT_EQ(scene->heldTool(), Held::CreamHeart);
    EXPECT_FALSE(looping("shower.mp3"));
    // The first finger still drags the heart, not the strip.
    moves({{100, 150}, {20, 150}});
    EXPECT_EQ(scene->creamHeart()->getPosition(), window({20, 150}));
    EXPECT_EQ(scene->strip().container()->getPositionX(), 0.f);
    up({20, 150});
}

TEST_F(MakeOver_1Scene, ALongRightSwipeOnPage1OrLeftOnPage5StaysPut) {
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 1);
    goToPage(5);
    swipeLeft();
    EXPECT_EQ(scene->strip().currentPage(), 5);
    EXPECT_EQ(scene->strip().container()->getPositionX(), -4 * 768 * sx());
}

TEST_F(MakeOver_1Scene, LeavingStopsTheLoopingToolSounds) {
    // The finger still holds the heart over the face when the scene is left.
    down(centreOf(scene->creamHeart()));
    moves({{385, 552}, {386, 552}});
    ASSERT_TRUE(looping("apply cream.mp3"));
    director().sendBackKey();
    frames(2);
    EXPECT_EQ(director().getRunningScene()->getChildren().front()->className(), "LevelScreen");
    EXPECT_FALSE(audio().isEffectPlaying("apply cream.mp3"));
}

TEST_F(MakeOver_1Scene, LeavingByTheActivityListStopsTheLoopingToolSounds) {
    // Finger 0 holds the shower; finger 1 opens the panel and presses the activity list.
    down(centreOf(scene->showerZone()));
    ASSERT_TRUE(looping("shower.mp3"));
    const auto tap = [this](engine::Vec2 at) {
        const engine::Vec2 view = director().convertToUI(window(at));
        director().queueTouches(engine::TouchPhase::Began, {engine::TouchPoint{1, view}});
        frames(1);
        director().queueTouches(engine::TouchPhase::Ended, {engine::TouchPoint{1, view}});
        frames(1);
    };
    tap({85, 930});
    seconds(1.2);
    tap({85, 790});
    seconds(2.1);
    EXPECT_EQ(director().getRunningScene()->getChildren().front()->className(), "LevelScreen");
    EXPECT_FALSE(audio().isEffectPlaying("shower.mp3"));
}

// The same scene on a window of exactly 320 by 480: its own shower water and distances.
class SmallWindow : public MakeoverFixture {
protected:
    SmallWindow() : MakeoverFixture({320.f, 480.f}) {}
};

TEST_F(SmallWindow, TheFacePackCanBeSpreadAndWashedOff) {
    EXPECT_EQ(scene->showerWater()->file(), "i5 .plist");
    EXPECT_FLOAT_EQ(scene->showerWater()->getScaleX(), scene->meanRatio());

    spread(scene->creamHeart(), 3);
    EXPECT_EQ(scene->purpleMask()->getOpacity(), 15);

    down(centreOf(scene->showerZone()));
    const engine::Vec2 finger = window({500, 500});
    move({500, 500});
    EXPECT_EQ(scene->washZone()->getPosition(), engine::Vec2(finger.x - 80, finger.y));
    EXPECT_EQ(scene->showerWater()->getPosition(), engine::Vec2(finger.x - 30, finger.y + 70));
    EXPECT_FLOAT_EQ(scene->washZone()->getScaleY(), 0.7f);
    for (int i = 0; scene->purpleMask()->getOpacity() > 0 && i < 5; ++i) {
        move({500.f + static_cast<float>(i % 2), 500});
    }
    up({500, 500});
    EXPECT_FALSE(scene->dirt()->isVisible());
    EXPECT_EQ(bursts(), 1);
}

TEST_F(SmallWindow, TheTipSitsCloserToTheFinger) {
    goToPage(2);
    down(centreOf(scene->pimpleRemover()));
    move({400, 500});
    const engine::Vec2 finger = window({400, 500});
    EXPECT_EQ(scene->tipMarker()->getPosition(), engine::Vec2(finger.x - 40, finger.y + 5));
    up({400, 500});
}

} // namespace
} // namespace salon::test

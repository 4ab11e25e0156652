/*
 * Plays the title screen on a virtual clock and checks what it leaves in the shared game state,
 * the audio recorder, the log and the host calls. Title starts the music and opens the scene; its
 * start time is the zero point for the timed checks. Girls and the sound switch refuse taps until
 * 2.5 s, so tests that need them step to 2.6 s first. Choosing a girl stores her number, plays her
 * animation and then opens LevelScreen.
 */
#include "screens/GameFixture.h"

#include "base/SharedState.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "screens/HelloWorld.h"
#include "screens/LevelScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using salon::test::GameFixture;

// The title screen running on a fresh engine, with the background music already playing
// (as the splash leaves it).
struct Title : GameFixture {
    explicit Title(engine::Size win = {768, 1024}) : GameFixture(win) {
        app.audio->playBackgroundMusic("twinkla makeover BGM.mp3", true);
    }
    // The start time is taken before a frame has run, so until(start, s) measures from the scene's
    // creation. The result is null when the running layer is of another class.
    HelloWorld* open() {
        run(HelloWorld::scene());
        start = now();
        return screen<HelloWorld>();
    }
    // An item whose picture is not a Sprite gives an empty name, which then fails the comparison
    // instead of crashing the test.
    std::string image(engine::MenuItemImage* b, bool selected = false) {
        auto* s =
            dynamic_cast<engine::Sprite*>(selected ? b->getSelectedImage() : b->getNormalImage());
        return s ? s->imageFile() : "";
    }
    double start = 0;
};

TEST(HelloWorld, CreationAsksTheHostResetsTheItemsAndReports) {
    Title t;
    // Values other than 100 are set first, so that the reset below can be seen to come from
    // creating the screen.
    character_no = 3;
    hair_no = 2;
    wings_no = 4;
    megic_stick_no = 1;
    HelloWorld* hw = t.open();
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(hw->className(), "HelloWorld");
    EXPECT_EQ(t.hostMethods(), (std::vector<std::string>{"mainScreenTrue", "showMore"}));
    for (int item :
         {hair_no, eyeball_no, eyeshadow_no, eyebrow_no, lipstick_no, blush_no, earing_no,
          neckless_no, dress_no, crown_no, bottom_no, top_no, shoes_no, megic_stick_no, wings_no}) {
        EXPECT_EQ(item, 100);
    }
    EXPECT_EQ(character_no, 3); // kept until a girl is chosen
    EXPECT_TRUE(t.reported("Helloworld"));
    EXPECT_FLOAT_EQ(hw->getScaleX(), 1.05f);
    EXPECT_FLOAT_EQ(hw->getScaleY(), 1.f);
    EXPECT_FALSE(hw->isTouchEnabled());
    EXPECT_TRUE(hw->isKeypadEnabled());
}

TEST(HelloWorld, NodeTreeFollowsTheLayoutOnAWideWindow) {
    // 1536 by 1024: x doubles, y stays.
    Title t({1536, 1024});
    HelloWorld* hw = t.open();
    struct Expect {
        engine::Node* node;
        float x, y, sx, sy;
        int z;
    };
    // Positions are in window pixels. Scales carry the stretch as well: the title button's 0.9
    // becomes 0.9 * 2 = 1.8 across and stays 0.9 in height. The two buttons sit at 0, 0 because
    // their menus hold the place.
    const Expect rows[] = {
        {hw->girl(2), 1370, 125, 2, 1, 2},          {hw->girl(1), 860, -15, 2, 1, 5},
        {hw->girl(3), 770, 410, 2, 1, 2},           {hw->girl(4), 360, 200, 2, 1, 2},
        {hw->hitArea(1), 800, 120, 2.6f, 0.8f, 10}, {hw->hitArea(3), 770, 580, 0.7f, 0.8f, 10},
        {hw->titleMenu(), 792, 823, 1, 1, 2},       {hw->titleButton(), 0, 0, 1.8f, 0.9f, 0},
        {hw->soundMenu(), 1400, 160, 1, 1, 101},    {hw->soundButton(), 0, 0, 2.46f, 1, 0},
    };
    for (const Expect& e : rows) {
        ASSERT_NE(e.node, nullptr);
        EXPECT_FLOAT_EQ(e.node->getPositionX(), e.x);
        EXPECT_FLOAT_EQ(e.node->getPositionY(), e.y);
        EXPECT_FLOAT_EQ(e.node->getScaleX(), e.sx);
        EXPECT_FLOAT_EQ(e.node->getScaleY(), e.sy);
        EXPECT_EQ(e.node->getZOrder(), e.z);
    }
    EXPECT_FALSE(hw->hitArea(2)->isVisible());
    EXPECT_FLOAT_EQ(hw->hitArea(4)->getRotation(), 90.f);

    // Added in table order: girl 2 before girl 1 among the layer's children.
    const auto& kids = hw->getChildren();
    // Both iterators point into the same child list, so comparing them compares the places in that
    // list.
    const auto at = [&](engine::Node* n) { return std::find(kids.begin(), kids.end(), n); };
    EXPECT_LT(at(hw->girl(3)), at(hw->girl(4)));
    EXPECT_LT(at(hw->hitArea(1)), at(hw->hitArea(4)));
}

TEST(HelloWorld, GirlsRefuseTouchesBeforeTwoAndAHalfSeconds) {
    Title t;
    HelloWorld* hw = t.open();
    // Every touch phase runs one frame, so the two taps below take four frames out of the 0.1 s
    // left before touch comes on.
    t.until(t.start, 2.4);
    t.tap(400, 120);
    EXPECT_EQ(character_no, 0);
    EXPECT_EQ(t.app.audio->effectPlays("play button.mp3"), 0);
    // The sound switch is off as long, too.
    t.tap(700, 160);
    EXPECT_TRUE(music);

    t.until(t.start, 2.55);
    EXPECT_TRUE(hw->isTouchEnabled());
    t.tap(400, 120);
    EXPECT_EQ(character_no, 1);
    EXPECT_TRUE(t.app.logged("character no=1"));
    // The choice turns touch off again, so a further tap cannot change the girl while the
    // animation runs.
    EXPECT_FALSE(hw->isTouchEnabled());
}

// One girl's touch point and timing. The wait counts from the frame after the finger goes down,
// not from the scene's start.
struct GirlCase {
    int girl;
    float x, y;  // a design point inside her hit area only
    double wait; // until the select screen
};

class HelloWorldGirl : public ::testing::TestWithParam<GirlCase> {};

TEST_P(HelloWorldGirl, ChoosingStoresHerAnimatesAndOpensTheSelectScreen) {
    const GirlCase c = GetParam();
    Title t;
    character_no = 3; // an earlier visit's choice
    HelloWorld* hw = t.open();
    t.seconds(2.6);
    // Read before the touch, because the step forward is measured from where she stood.
    const engine::Vec2 home = hw->girl(c.girl)->getPosition();
    t.down(c.x, c.y);
    const double chosen = t.now();
    // Checked before the finger lifts: the choice is made when the touch begins.
    EXPECT_EQ(character_no, c.girl);
    EXPECT_EQ(t.app.audio->effectPlays("play button.mp3"), 1);
    t.up(c.x, c.y);

    // Shake, step forward 80 pixels and grow; the others shrink back.
    t.until(chosen, 1.3);
    // The shake ends where it began, so x is unchanged. The window is 768 by 1024 here, so the
    // step of 80 needs no scaling.
    EXPECT_FLOAT_EQ(hw->girl(c.girl)->getPositionX(), home.x);
    EXPECT_FLOAT_EQ(hw->girl(c.girl)->getPositionY(), home.y + 80);
    EXPECT_FLOAT_EQ(hw->girl(c.girl)->getScale(), 1.3f);
    for (int k = 1; k <= 4; ++k) {
        if (k != c.girl) {
            EXPECT_FLOAT_EQ(hw->girl(k)->getScale(), 0.8f) << "girl " << k;
        }
    }

    // The change of screen is bracketed by 0.05 s on both sides: for girl 1 it must fall between
    // 3.15 and 3.25 s after the choice.
    t.until(chosen, c.wait - 0.05);
    EXPECT_EQ(t.screenName(), "HelloWorld");
    t.until(chosen, c.wait + 0.05);
    EXPECT_EQ(t.screenName(), "LevelScreen");
}

// Girl 1 leaves 0.3 s sooner than the others, hence the wait in every row.
INSTANTIATE_TEST_SUITE_P(EachGirl, HelloWorldGirl,
                         ::testing::Values(GirlCase{1, 400, 120, 3.2}, GirlCase{2, 655, 130, 3.5},
                                           GirlCase{3, 385, 580, 3.5}, GirlCase{4, 150, 200, 3.5}));

TEST(HelloWorld, OverlappingHitAreasChooseInTurnAndTheLaterStays) {
    Title t;
    HelloWorld* hw = t.open();
    // Lay area 3 over area 1: one point then lies in both.
    hw->hitArea(3)->setPosition(hw->hitArea(1)->getPosition());
    t.seconds(2.6);
    // One tap makes both choices: area 1 stores 1, then area 3 overwrites it with 3. Each logs its
    // line and plays the button sound, which is why two plays are expected. Stopping at the first
    // hit would leave 1.
    t.tap(400, 120);
    EXPECT_EQ(character_no, 3);
    EXPECT_EQ(t.logCount("character no=1"), 1);
    EXPECT_EQ(t.logCount("character no=3"), 1);
    EXPECT_EQ(t.app.audio->effectPlays("play button.mp3"), 2);
}

TEST(HelloWorld, SoundToggledTwiceReturnsToTheStart) {
    Title t;
    HelloWorld* hw = t.open();
    EXPECT_EQ(t.image(hw->soundButton()), "mainScreen_sound-on.png");
    EXPECT_EQ(t.image(hw->soundButton(), true), "mainScreen_sound-on.png");
    t.seconds(2.6);

    // Switching off mutes the effects and pauses the music without stopping it, so the second tap
    // can resume the same track.
    t.tap(700, 160);
    EXPECT_FALSE(music);
    EXPECT_EQ(t.image(hw->soundButton()), "mainScreen_sound-off.png");
    EXPECT_EQ(t.image(hw->soundButton(), true), "mainScreen_sound-on.png"); // not toggled
    EXPECT_FLOAT_EQ(t.app.audio->effectsVolume(), 0.f);
    EXPECT_TRUE(t.app.audio->isMusicPaused());

    t.tap(700, 160);
    EXPECT_TRUE(music);
    EXPECT_EQ(t.image(hw->soundButton()), "mainScreen_sound-on.png");
    EXPECT_FLOAT_EQ(t.app.audio->effectsVolume(), 1.f);
    EXPECT_TRUE(t.app.audio->isBackgroundMusicPlaying());
    // One click per tap: the recorder counts the play even for the tap that sets the volume to 0.
    EXPECT_EQ(t.app.audio->effectPlays("more, shop  button.mp3"), 2);
    // The switch swallowed both taps: no girl was chosen.
    EXPECT_EQ(character_no, 0);
}

TEST(HelloWorld, SoundOffAtCreationShowsOffAndResumesNothing) {
    Title t;
    // The muted state must be in place before open(), since the screen picks its button picture
    // while it is being created.
    t.app.audio->pauseBackgroundMusic();
    t.app.audio->setEffectsVolume(0.f);
    music = false;
    HelloWorld* hw = t.open();
    EXPECT_EQ(t.image(hw->soundButton()), "mainScreen_sound-off.png");
    EXPECT_TRUE(t.app.audio->isMusicPaused());
    EXPECT_FLOAT_EQ(t.app.audio->effectsVolume(), 0.f);
}

TEST(HelloWorld, TitlePulsesWithItsJingleAndLocksItselfMeanwhile) {
    Title t;
    HelloWorld* hw = t.open();
    // The two checks around 1.5 s pin the start of the first pulse, which runs without a tap.
    t.until(t.start, 1.45);
    EXPECT_EQ(t.app.audio->effectPlays("Twinkla makeover 2.mp3"), 0);
    t.until(t.start, 1.55);
    EXPECT_EQ(t.app.audio->effectPlays("Twinkla makeover 2.mp3"), 1);
    EXPECT_FALSE(hw->titleMenu()->isTouchEnabled());
    t.until(t.start, 2.2);
    EXPECT_FLOAT_EQ(hw->titleButton()->getScale(), 0.9f);

    // From 2.5 s a tap on the title replays it; a second tap during the pulse does not.
    t.until(t.start, 2.6);
    // The title menu's place: 792 in the double-width layout above is 396 here.
    t.tap(396, 823);
    EXPECT_EQ(t.app.audio->effectPlays("Twinkla makeover 2.mp3"), 2);
    t.seconds(0.5);
    t.tap(396, 823);
    EXPECT_EQ(t.app.audio->effectPlays("Twinkla makeover 2.mp3"), 2);
    // The pulse is still running about 0.5 s after the tap and is over by about 1.5 s, when the
    // title takes taps again.
    t.seconds(1.0);
    t.tap(396, 823);
    EXPECT_EQ(t.app.audio->effectPlays("Twinkla makeover 2.mp3"), 3);
}

TEST(HelloWorld, BackKeyAsksTheHost) {
    Title t;
    t.open();
    t.frames(1);
    t.back();
    // Kept in a variable because hostMethods() returns a new vector on each call, and begin and
    // end must come from the same one.
    const auto methods = t.hostMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "getInstance"), 1);
    EXPECT_EQ(t.screenName(), "HelloWorld");
}

TEST(HelloWorld, TouchesOnlyLogTheirPointWhenMovedOrEnded) {
    Title t;
    t.open();
    t.seconds(2.6);
    // A point near the top left corner, away from the girls and buttons. Design and window points
    // are equal at this size, so the log shows the numbers given here.
    t.down(10, 1000);
    t.move(20, 990);
    t.up(20, 990);
    EXPECT_TRUE(t.app.logged("x--->10.000000,y--->1000.000000"));
    EXPECT_TRUE(t.app.logged("x=20   y=990"));
    EXPECT_TRUE(t.app.logged("x--->20.000000,y--->990.000000"));
    EXPECT_EQ(character_no, 0);
}

} // namespace

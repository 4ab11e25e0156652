/*
 * Feeds hand-made SDL events, clock times, draw results and display sizes to four platform helpers
 * and checks what comes back, with no window opened and no real clock read. The input tests run
 * short event sequences through one translator, because what it returns for an event depends on
 * the buttons and fingers already held. The pacer and present gate tests are order-dependent in
 * the same way: each call moves the state that the next expectation relies on. The window size
 * checks are independent of one another.
 */
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/PresentGate.h"
#include "platform/sdl/WindowFit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::sdl::FramePacer;
using engine::sdl::InputAction;
using engine::sdl::InputTranslator;
using engine::sdl::PresentGate;
using engine::sdl::WindowFit;
using Kind = InputAction::Kind;

// Positions are in window pixels. `which` names the mouse: passing SDL_TOUCH_MOUSEID marks the
// event as one SDL made up from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The button state is not filled in, so whether a motion counts as a drag has to come from an
// earlier button event.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse events, x and y here are fractions of the window from 0 to 1, as SDL reports
// fingers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyDown(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(DesktopInput, MouseIsOneFingerScaledFromTheWindowToTheFrame) {
    // A 768 by 1024 frame shown in a window at half size.
    InputTranslator in({768, 1024}, 384, 512);
    EXPECT_TRUE(in.translate(mouseMotion(10, 10)).empty()); // no button: no finger

    // The frame is twice the window on both axes, so 199 becomes 199 * 768 / 384 = 398 and 118
    // becomes 118 * 1024 / 512 = 236.
    auto a = in.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 199, 118));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kind, Kind::Touch);
    EXPECT_EQ(a[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(a[0].point.id, 0);
    EXPECT_FLOAT_EQ(a[0].point.view.x, 398.f);
    EXPECT_FLOAT_EQ(a[0].point.view.y, 236.f);

    a = in.translate(mouseMotion(100, 100));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].phase, engine::TouchPhase::Moved);
    a = in.translate(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].phase, engine::TouchPhase::Ended);
    // The first release ended the touch, so a second one has no finger to end and yields nothing.
    EXPECT_TRUE(in.translate(mouseButton(SDL_MOUSEBUTTONUP, 100, 100)).empty());
}

TEST(DesktopInput, TouchFingersCountOnceEachAndKeepTheirIds) {
    InputTranslator in({768, 1024}, 768, 1024);
    // The fractions scale by the frame: 0.5 * 768 = 384 and 0.25 * 1024 = 256. SDL's id 77 becomes
    // 1, as 0 is the mouse's.
    auto a = in.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].point.id, 1);
    EXPECT_FLOAT_EQ(a[0].point.view.x, 384.f);
    EXPECT_FLOAT_EQ(a[0].point.view.y, 256.f);
    // The mouse events SDL makes up from that finger are dropped.
    EXPECT_TRUE(
        in.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 384, 256, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(in.translate(mouseMotion(390, 256, SDL_TOUCH_MOUSEID)).empty());

    EXPECT_EQ(in.translate(finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f))[0].point.id, 2);
    // Finger 77 keeps id 1 after a second finger arrives, and its release then frees that id while
    // 99 still holds 2.
    EXPECT_EQ(in.translate(finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f))[0].point.id, 1);
    EXPECT_EQ(in.translate(finger(SDL_FINGERUP, 77, 0.6f, 0.25f))[0].point.id, 1);
    // A finger never seen down is ignored; a new one takes the freed id.
    EXPECT_TRUE(in.translate(finger(SDL_FINGERMOTION, 5, 0.f, 0.f)).empty());
    EXPECT_EQ(in.translate(finger(SDL_FINGERDOWN, 123, 0.2f, 0.2f))[0].point.id, 1);
}

TEST(DesktopInput, LosingTheWindowCancelsHeldFingersThenPauses) {
    InputTranslator in({768, 1024}, 768, 1024);
    in.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    in.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    const auto a = in.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // One cancel for the mouse, one for the finger, then the pause: the touches must end before
    // the app goes to the background.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].phase, engine::TouchPhase::Cancelled);
    // A focus event has no position, so the cancel carries the last one known for that finger,
    // here the mouse's press at y 20.
    EXPECT_FLOAT_EQ(a[0].point.view.y, 20.f);
    EXPECT_EQ(a[1].phase, engine::TouchPhase::Cancelled);
    EXPECT_EQ(a[2].kind, Kind::Background);
    EXPECT_EQ(in.translate(windowEvent(SDL_WINDOWEVENT_RESTORED))[0].kind, Kind::Foreground);
    // Nothing is left held.
    EXPECT_TRUE(in.translate(mouseButton(SDL_MOUSEBUTTONUP, 10, 20)).empty());
}

struct KeyCase {
    SDL_Scancode code;
    Kind kind;
    const char* name;
    const char* text;
};

class DesktopKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DesktopKeys, MapToTheirActions) {
    InputTranslator in({768, 1024}, 768, 1024);
    const auto a = in.translate(keyDown(GetParam().code));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kind, GetParam().kind);
    EXPECT_EQ(a[0].name, GetParam().name);
    EXPECT_EQ(a[0].text, GetParam().text);
    // The same translator gets the key again with the repeat flag set, so holding a key acts once.
    EXPECT_TRUE(in.translate(keyDown(GetParam().code, true)).empty()); // held keys repeat
}

// F1 and F2 share a callback name and differ only in its text. Keys without a callback expect both
// strings empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopKeys,
    ::testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, Kind::BackKey, "", ""},
                      KeyCase{SDL_SCANCODE_BACKSPACE, Kind::BackKey, "", ""},
                      KeyCase{SDL_SCANCODE_AC_BACK, Kind::BackKey, "", ""},
                      KeyCase{SDL_SCANCODE_F1, Kind::HostCallback, "ScaleMyView", "89"},
                      KeyCase{SDL_SCANCODE_F2, Kind::HostCallback, "ScaleMyView", "99"},
                      KeyCase{SDL_SCANCODE_F3, Kind::HostCallback, "AdAvailable", ""},
                      KeyCase{SDL_SCANCODE_F4, Kind::HostCallback, "AdVideoShown", ""},
                      KeyCase{SDL_SCANCODE_F12, Kind::Shot, "", ""}));

TEST(FramePacer, StepsWholeFramesAndDropsALongBacklog) {
    FramePacer pacer(0.01);
    pacer.reset(0.0);
    // The first frame is due at the reset time itself, not one step later.
    EXPECT_EQ(pacer.framesDue(0.0), 1);
    EXPECT_EQ(pacer.framesDue(0.005), 0);
    EXPECT_NEAR(pacer.secondsUntilNext(0.005), 0.005, 1e-9);
    EXPECT_EQ(pacer.framesDue(0.0305), 3); // frames due at 0.01, 0.02, 0.03
    EXPECT_EQ(pacer.framesDue(0.0399), 0);
    // A stall of a second: a few frames, not a hundred, then the usual pace.
    EXPECT_EQ(pacer.framesDue(1.04), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.framesDue(1.045), 0);
    // The next frame falls at 1.05, one step after the stall's end. The time asked is slightly
    // past it so that floating-point rounding cannot decide the result.
    EXPECT_EQ(pacer.framesDue(1.0501), 1);
}

struct PresentCase {
    const char* name;
    // One turn of the frame loop after a present: 'c' a changed frame drawn, 'u' an
    // unchanged one, 'l' the window lost its picture.
    const char* turn;
    // What takePresent must answer once the whole turn has been played, not after each letter.
    bool presents;
};

class PresentGateTurn : public ::testing::TestWithParam<PresentCase> {};

TEST_P(PresentGateTurn, PresentsOnlyWhatTheWindowDoesNotShowYet) {
    PresentGate gate;
    // A new window shows nothing: its first frame is presented even if unchanged.
    gate.frameDrawn(true);
    ASSERT_TRUE(gate.takePresent());
    // Nothing is taken between letters, so the gate must remember a change or a loss across later
    // unchanged frames: in "cu" the 'u' must not cancel the 'c'.
    for (const char* c = GetParam().turn; *c; ++c) {
        if (*c == 'l') {
            gate.windowLost();
        } else {
            // The argument is true for an unchanged frame, so 'c' passes false.
            gate.frameDrawn(*c == 'u');
        }
    }
    EXPECT_EQ(gate.takePresent(), GetParam().presents);
    // Presented or not, the next unchanged frame has nothing new to show.
    gate.frameDrawn(true);
    EXPECT_FALSE(gate.takePresent());
}

INSTANTIATE_TEST_SUITE_P(Turns, PresentGateTurn,
                         ::testing::Values(PresentCase{"Changed", "c", true},
                                           PresentCase{"Unchanged", "u", false},
                                           // Catching up: a changed frame followed by an unchanged
                                           // one is still not on the window.
                                           PresentCase{"ChangedThenUnchanged", "cu", true},
                                           PresentCase{"UnchangedTwice", "uu", false},
                                           PresentCase{"ExposedThenUnchanged", "lu", true},
                                           PresentCase{"UnchangedThenExposed", "ul", true}),
                         [](const ::testing::TestParamInfo<PresentCase>& info) {
                             // GoogleTest needs these names unique and made of letters, digits or
                             // underscores.
                             return std::string(info.param.name);
                         });

TEST(WindowFit, KeepsAFittingFrameAndShrinksALargeOne) {
    // The 200 added to the height matters: 90 % of 1280 is 1152, which holds 1024, while 90 % of
    // 1080 is 972 and would shrink the frame.
    const WindowFit fits = WindowFit::compute(768, 1024, 1920, 1080 + 200);
    EXPECT_EQ(fits.width, 768);
    EXPECT_EQ(fits.height, 1024);
    const WindowFit small = WindowFit::compute(768, 1024, 1366, 768);
    // 0.9 * 768 = 691.2, a factor of 0.675 on 1024. The width is then 768 * 0.675 = 518.4, and
    // both drop their fraction.
    EXPECT_EQ(small.height, 691); // 90 % of the display's height
    EXPECT_EQ(small.width, 518);  // same factor on both axes
    // A display size of zero sets no limit, so the frame keeps its own width instead of shrinking
    // to nothing.
    const WindowFit unknown = WindowFit::compute(1536, 2048, 0, 0);
    EXPECT_EQ(unknown.width, 1536);
}

} // namespace

/*
 * Wraps moves and composite actions in easing actions and checks that they follow the matching
 * function from Easing.h in between, yet end on the exact goal at the exact frame. A shared table,
 * easeCases(), pairs each wrapper with its curve, and two tests walk through it, one for the path
 * and one for clones and reverses. The remaining tests cover curves that overshoot and easings
 * around sequences, spawns and repeats, where progress can run past the end and come back.
 */
#include "ActionFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Easing.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using namespace engine;
using actions_test::ActionFixture;
using actions_test::kFrame;
using actions_test::Stepper;

// The curve must be given the same rate or period as the action that wrap builds, since the path
// test compares the two frame by frame.
struct EaseCase {
    std::string name;
    std::function<ActionInterval*(FiniteTimeAction*)> wrap;
    std::function<float(float)> curve;
};

std::vector<EaseCase> easeCases() {
    namespace e = easing;
    // Back and bounce functions are passed directly. The elastic ones can also take a period, so a
    // lambda makes the one-argument call. The 0.45 entry shows that a chosen period reaches the
    // curve.
    return {
        {"EaseIn", [](FiniteTimeAction* a) { return EaseIn::create(a, 2.5f); },
         [](float t) { return e::rateIn(t, 2.5f); }},
        {"EaseOut", [](FiniteTimeAction* a) { return EaseOut::create(a, 2.5f); },
         [](float t) { return e::rateOut(t, 2.5f); }},
        {"EaseInOut", [](FiniteTimeAction* a) { return EaseInOut::create(a, 3.f); },
         [](float t) { return e::rateInOut(t, 3.f); }},
        {"EaseBackIn", [](FiniteTimeAction* a) { return EaseBackIn::create(a); }, e::backIn},
        {"EaseBackOut", [](FiniteTimeAction* a) { return EaseBackOut::create(a); }, e::backOut},
        {"EaseBackInOut", [](FiniteTimeAction* a) { return EaseBackInOut::create(a); },
         e::backInOut},
        {"EaseBounceIn", [](FiniteTimeAction* a) { return EaseBounceIn::create(a); }, e::bounceIn},
        {"EaseBounceOut", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); },
         e::bounceOut},
        {"EaseBounceInOut", [](FiniteTimeAction* a) { return EaseBounceInOut::create(a); },
         e::bounceInOut},
        {"EaseElasticIn", [](FiniteTimeAction* a) { return EaseElasticIn::create(a); },
         [](float t) { return e::elasticIn(t); }},
        {"EaseElasticOut period",
         [](FiniteTimeAction* a) { return EaseElasticOut::create(a, 0.45f); },
         [](float t) { return e::elasticOut(t, 0.45f); }},
        {"EaseElasticInOut", [](FiniteTimeAction* a) { return EaseElasticInOut::create(a); },
         [](float t) { return e::elasticInOut(t); }},
    };
}

class EaseActions : public ActionFixture {};

TEST_F(EaseActions, FollowTheirCurveAndLandExactly) {
    const Vec2 from(10.1f, 20.2f), to(310.7f, -40.3f);
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        // The case before has left the node at the goal, so each one needs a fresh start.
        node->setPosition(from);
        auto* eased = c.wrap(MoveTo::create(0.6f, to));
        EXPECT_FLOAT_EQ(eased->getDuration(), 0.6f);
        run(eased);
        for (int f = 1; f < 36; ++f) {
            frames(1);
            // The duration is 36 frames, so frame 18 is compared with the curve at 0.5. The
            // tolerance of 0.05 is small against a distance of about 300.
            const float e = c.curve(f * kFrame / 0.6f);
            ASSERT_NEAR(node->getPositionX(), from.x + (to.x - from.x) * e, 0.05f) << f;
        }
        // Some curves reach or pass 1 before their time is up; the action must end by elapsed
        // time, not by the curve's value.
        EXPECT_EQ(running(), 1u);
        frames(1);
        EXPECT_EQ(node->getPosition(), to);
        EXPECT_EQ(running(), 0u);
    }
}

TEST_F(EaseActions, ClonesAndReversesKeepTheirParameters) {
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        // Running the clone and then the reverse of a relative move comes back home.
        node->setPosition(5.f, 5.f);
        ActionInterval* eased = c.wrap(MoveBy::create(0.3f, Vec2(60.f, 0.f)));
        // Null here means there is no reverse, or one that cannot be a part of a sequence.
        auto* back = dynamic_cast<FiniteTimeAction*>(eased->reverse());
        ASSERT_NE(back, nullptr);
        // The original itself is never run: its clone goes out and its reverse comes back, 18
        // frames each.
        run(Sequence::create({eased->clone(), back}));
        frames(36);
        EXPECT_NEAR(node->getPositionX(), 5.f, 1e-4f);
        EXPECT_EQ(running(), 0u);
    }
    // Reversing needs a reversible inner action.
    EXPECT_EQ(EaseBackOut::create(MoveTo::create(1.f, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.f), nullptr);
}

TEST_F(EaseActions, OvershootingEntryComesBackToRest) {
    // The entry effects: wait, then slide in with an overshoot, ending on the place.
    node->setPosition(100.f, 1224.f);
    run(Sequence::create(
        {DelayTime::create(0.f), EaseBackOut::create(MoveTo::create(1.f, Vec2(100.f, 200.f)))}));
    // Starts above any position on the path, so the first frame replaces it.
    float lowest = 1e9f;
    for (int f = 0; f < 60; ++f) {
        // The zero delay uses no time, so the move gets all 60 frames.
        frames(1);
        lowest = std::min(lowest, node->getPositionY());
    }
    // The way down is 1024 units and back-out passes its end by about a tenth, so the lowest point
    // is near 98, well under this limit.
    EXPECT_LT(lowest, 190.f) << "back-out should pass the place before settling";
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 200.f));
    EXPECT_EQ(running(), 0u);
}

TEST_F(EaseActions, EasedCompositesAdvanceTheirPartsOnce) {
    node->setPosition(0.f, 0.f);
    int calls = 0;
    // Back-out overshoots past the end before settling: the closing callback must still
    // fire once, and the parts must end on their values.
    auto* seq = Sequence::create({MoveBy::create(0.5f, Vec2(100.f, 0.f)),
                                  MoveBy::create(0.5f, Vec2(0.f, 50.f)),
                                  CallFunc::create([&] { ++calls; })});
    run(EaseBackOut::create(seq));
    frames(60);
    EXPECT_EQ(calls, 1);
    // Progress that falls back from above 1 must not pull finished parts off their values.
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 50.f));

    // Rate easing of a sequence: progress 0.25 at half time lands in the first part.
    node->setPosition(0.f, 0.f);
    auto* two = Sequence::create(
        {MoveBy::create(0.5f, Vec2(100.f, 0.f)), MoveBy::create(0.5f, Vec2(0.f, 100.f))});
    run(EaseIn::create(two, 2.f));
    frames(30);
    // Progress 0.25 of one second is 0.25 s, which is half of the first part, so x is about 50.
    // The second part has not begun, so y must be exactly 0.
    EXPECT_NEAR(node->getPositionX(), 50.f, 0.5f);
    EXPECT_EQ(node->getPositionY(), 0.f);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 100.f));

    // Spawns and repeats under an easing end every part on its value too; moves by an
    // offset add up rather than overwrite each other.
    node->setPosition(0.f, 0.f);
    run(EaseInOut::create(Spawn::create({MoveBy::create(0.2f, Vec2(10.f, 0.f)),
                                         Repeat::create(MoveBy::create(0.25f, Vec2(0.f, 5.f)), 4)}),
                          2.f));
    // The repeat is the longer part, 4 * 0.25 s, so the easing lasts 60 frames and y ends at 4 *
    // 5.
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-4f);
    EXPECT_EQ(running(), 0u);
}

} // namespace

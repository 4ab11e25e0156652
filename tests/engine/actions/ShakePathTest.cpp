/*
 * Plays a shake made of one delay and sixteen short moves, and checks where the node is along the
 * way. One test advances the sequence by hand in 0.01 s steps through a Stepper; the other gives
 * it to the fixture's run and counts frames.
 */
#include "ActionFixture.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

#include <vector>

namespace {

using namespace engine;
using actions_test::ActionFixture;
using actions_test::Stepper;

// The shake: after a delay, sixteen 0.03 s hops to fixed offsets, the last back home.
const Vec2 kOffsets[16] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                           {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

Sequence* shake(const Vec2& home, float delay) {
    std::vector<FiniteTimeAction*> parts{DelayTime::create(delay)};
    for (const Vec2& d : kOffsets) {
        // Each target is home plus its offset, not the last target plus it, so the offsets do not
        // add up.
        parts.push_back(MoveTo::create(0.03f, home + d));
    }
    return Sequence::create(parts);
}

class ShakePath : public ActionFixture {};

TEST_F(ShakePath, VisitsEveryOffsetOnTime) {
    const Vec2 home(100.f, 200.f);
    node->setPosition(home);
    Stepper s(shake(home, 0.2f), node);
    for (int i = 0; i < 20; ++i) {
        s.step(0.01f);
    }
    EXPECT_EQ(node->getPosition(), home);
    for (const Vec2& d : kOffsets) {
        // Three 0.01 s steps make one 0.03 s hop, so the checks fall at a hop's end.
        for (int i = 0; i < 3; ++i) {
            s.step(0.01f);
        }
        EXPECT_NEAR(node->getPositionX(), home.x + d.x, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), home.y + d.y, 1e-3f);
    }
    EXPECT_TRUE(s.done());
    EXPECT_EQ(node->getPosition(), home);
}

TEST_F(ShakePath, OnTheFrameClockRestsHomeAfterTheWholeShake) {
    const Vec2 home(100.f, 200.f);
    node->setPosition(home);
    run(shake(home, 0.2f));
    // 0.2 + 16 x 0.03 = 0.68 s: frame 41 is the first at or past it.
    frames(40);
    EXPECT_EQ(running(), 1u);
    // Frame 40 is at 0.667 s, inside the last hop (0.65 to 0.68 s).
    EXPECT_NE(node->getPosition(), home);
    frames(1);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(node->getPosition(), home);
}

} // namespace

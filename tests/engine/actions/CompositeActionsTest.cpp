/*
 * Checks how actions built from other actions share out time: sequences, spawns, repeats and their
 * clones. The rule under test is that a step returns the time it did not use, and the enclosing
 * action passes that leftover to the next part or run, so nothing is lost or counted twice. Some
 * tests play actions on the fixture's node in frames of 1/60 s, where 0.5 s is 30 frames; others
 * use a Stepper to choose the step length and read the leftover directly. Goals are mostly
 * compared exactly, values on the way with a tolerance.
 */
#include "ActionFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Visibility.h"

#include <cmath>
#include <vector>

namespace {

using namespace engine;
using actions_test::ActionFixture;
using actions_test::kFrame;
using actions_test::Stepper;

class CompositeActions : public ActionFixture {};

TEST_F(CompositeActions, SequencePartsEndExactlyAndHandOnTheLeftover) {
    node->setPosition(0.1f, 0.3f);
    // With fractions like these, start + (goal - start) can miss the goal by a rounding error, so
    // the exact comparisons below need the last step to land on the goal itself.
    const Vec2 a(33.3f, -7.7f), b(-1.9f, 250.1f);
    // The callback sees the node between the parts, before the second takes its leftover.
    Vec2 between;
    int betweenFrame = 0;
    // Captured by reference, so the callback records the loop's current frame; the loop must count
    // in this variable.
    int frame = 0;
    run(Sequence::create({MoveTo::create(0.5f, a), CallFuncN::create([&](Node* n) {
                              between = n->getPosition();
                              betweenFrame = frame;
                          }),
                          MoveTo::create(0.5f, b)}));
    for (frame = 1; frame <= 30; ++frame) {
        frames(1);
    }
    EXPECT_EQ(between, a);
    EXPECT_EQ(betweenFrame, 30);
    frames(1);
    // One frame into the second part: it got the whole frame, nothing lost or doubled.
    const float t = kFrame / 0.5f;
    // One frame is 1/30 of the part, so x should be 33.3 - 35.2 / 30, about 32.13.
    EXPECT_NEAR(node->getPositionX(), a.x + (b.x - a.x) * t, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), a.y + (b.y - a.y) * t, 1e-3f);
    frames(28);
    // 59 frames have passed here, so the sequence must neither end early nor need a 61st frame.
    EXPECT_EQ(running(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), b);
    EXPECT_EQ(running(), 0u);
}

TEST_F(CompositeActions, LeftoverOfAStepCarriesAcrossParts) {
    // Steps that straddle the boundary: 0.2 s steps over 0.5 s + 0.5 s parts.
    node->setPosition(0.f, 0.f);
    auto* seq = Sequence::create(
        {MoveBy::create(0.5f, Vec2(100.f, 0.f)), MoveBy::create(0.5f, Vec2(0.f, 100.f))});
    Stepper s(seq, node);
    struct Expect {
        float x, y;
    };
    // The third step goes from 0.4 s to 0.6 s: 0.1 s finishes the first part at x = 100 and the
    // other 0.1 s takes the second to y = 20.
    const Expect after[] = {{40.f, 0.f}, {80.f, 0.f}, {100.f, 20.f}, {100.f, 60.f}};
    for (const Expect& e : after) {
        EXPECT_EQ(s.step(0.2f), 0.f);
        EXPECT_NEAR(node->getPositionX(), e.x, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), e.y, 1e-3f);
    }
    // The last step ends the sequence and hands back what it did not need.
    EXPECT_NEAR(s.step(0.3f), 0.1f, 1e-5f);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 100.f));
}

TEST_F(CompositeActions, InstantPartsRunAtTheirMoment) {
    std::vector<int> calls;
    int frame = 0;
    int data = 7;
    void* seen = nullptr;
    Node* seenTarget = nullptr;
    node->setVisible(true);
    run(Sequence::create({
        CallFunc::create([&] { calls.push_back(frame); }), DelayTime::create(0.5f),
        CallFuncN::create([&](Node* n) {
            seenTarget = n;
            calls.push_back(frame);
        }),
        Hide::create(), DelayTime::create(0.25f), Show::create(),
        CallFuncND::create(
            [&](Node*, void* d) {
                seen = d;
                calls.push_back(frame);
            },
            &data),
        nullptr, // skipped, as a terminator would be
    }));
    for (frame = 1; frame <= 50; ++frame) {
        frames(1);
        if (frame == 30) {
            EXPECT_FALSE(node->isVisible()) << "Hide runs with the part before it ending";
        }
        if (frame == 44) {
            EXPECT_FALSE(node->isVisible());
        }
    }
    // Instants use no time, so the 0.5 s delay gets all of frame 1 and ends in frame 30, and the
    // 0.25 s delay ends 15 frames later. The five extra frames show that nothing fires again.
    EXPECT_EQ(calls, (std::vector<int>{1, 30, 45}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(seenTarget, node);
    EXPECT_EQ(seen, &data);
}

TEST_F(CompositeActions, EmptyAndInstantOnlySequencesEndAtOnce) {
    Stepper empty(Sequence::create({}), node);
    // With nothing to spend time on, the whole step comes back, so an enclosing sequence would
    // lose none of it.
    EXPECT_EQ(empty.step(0.25f), 0.25f);
    EXPECT_TRUE(empty.done());
    int n = 0;
    Stepper instants(
        Sequence::create({CallFunc::create([&] { ++n; }), CallFunc::create([&] { ++n; })}), node);
    // Both callbacks run within one step and still leave all of it unused.
    EXPECT_EQ(instants.step(kFrame), kFrame);
    EXPECT_EQ(n, 2);
}

TEST_F(CompositeActions, NegativeDurationsCountAsZero) {
    // Otherwise the delay would hand the move a whole extra second in its first step.
    node->setPosition(0.f, 0.f);
    run(Sequence::create({DelayTime::create(-1.f), MoveBy::create(0.5f, Vec2(10.f, 0.f))}));
    frames(15);
    // 15 frames are 0.25 s, half of the move. With an extra second from the delay it would already
    // have ended at 10.
    EXPECT_NEAR(node->getPositionX(), 5.f, 1e-3f);
    EXPECT_EQ(running(), 1u);
}

TEST_F(CompositeActions, SpawnEndsWithItsLongestPart) {
    node->setPosition(0.f, 0.f);
    node->setRotation(0.f);
    int after = 0;
    run(Sequence::create(
        {Spawn::create({MoveTo::create(0.5f, Vec2(50.3f, 20.7f)), RotateBy::create(1.f, 90.f)}),
         CallFunc::create([&] { ++after; })}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(50.3f, 20.7f));
    // The move is over, but the spawn goes on for its longer part, which is halfway through its
    // turn.
    EXPECT_NEAR(node->getRotation(), 45.f, 1e-3f);
    frames(29);
    EXPECT_EQ(after, 0);
    frames(1);
    EXPECT_EQ(node->getRotation(), 90.f);
    // The callback runs in the same frame that ends the spawn, not one later.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(running(), 0u);

    // What the spawn hands back is the longest part's leftover.
    Stepper s(Spawn::create({MoveBy::create(0.3f, Vec2(1.f, 0.f)), DelayTime::create(0.5f)}), node);
    // The move has 0.1 s to spare here, but the delay still needs the whole step, so nothing is
    // handed back. The next step reaches 0.8 s and returns the 0.3 s past the delay's end.
    EXPECT_EQ(s.step(0.4f), 0.f);
    EXPECT_NEAR(s.step(0.4f), 0.3f, 1e-5f);
    EXPECT_TRUE(s.done());
}

TEST_F(CompositeActions, SpawnedMovesByOffsetAddUp) {
    node->setPosition(1.f, 2.f);
    run(Spawn::create({MoveBy::create(0.5f, Vec2(30.f, 0.f)), MoveBy::create(0.25f, Vec2(0.f, 8.f)),
                       JumpBy::create(0.5f, Vec2(-10.f, 0.f), 5.f, 2)}));
    frames(15);
    // Halfway, the long move has added 15 and the jump -5. The short move has added its full 8,
    // and the jump adds no height because it is between its two hops. A part that set the position
    // from its own remembered start would wipe out the others' share.
    EXPECT_NEAR(node->getPositionX(), 1.f + 15.f - 5.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 2.f + 8.f + 0.f, 1e-3f);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 21.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 10.f, 1e-3f);
    EXPECT_EQ(running(), 0u);
}

TEST_F(CompositeActions, RepeatRestartsWithoutDrift) {
    node->setPosition(0.f, 0.f);
    // 0.07 s steps never line up with the 0.1 s runs, so every restart carries a leftover.
    Stepper s(Repeat::create(MoveBy::create(0.1f, Vec2(10.f, 0.f)), 3), node);
    float clock = 0.f;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.step(0.07f), 0.f);
        clock += 0.07f;
        // The speed is 100 units per second across restarts: at 0.14 s the first run has given 10
        // and the second, begun with the leftover 0.04 s, another 4.
        EXPECT_NEAR(node->getPositionX(), 100.f * clock, 1e-3f) << "after " << clock << " s";
    }
    // Five steps make 0.35 s against 0.3 s of runs.
    EXPECT_NEAR(s.step(0.07f), 0.05f, 1e-5f);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(node->getPositionX(), 30.f);

    int calls = 0;
    // A count of zero must not start the inner action even once, and returns the whole step.
    Stepper never(Repeat::create(CallFunc::create([&] { ++calls; }), 0), node);
    EXPECT_EQ(never.step(kFrame), kFrame);
    EXPECT_TRUE(never.done());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

TEST_F(CompositeActions, RepeatedCallbacksFireOncePerRun) {
    int calls = 0;
    run(Repeat::create(
        Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })}), 4));
    frames(15);
    EXPECT_EQ(calls, 1);
    frames(45);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(running(), 0u);
    // Runs on past the fourth and last call, at frame 60, to show that no fifth one follows.
    frames(30);
    EXPECT_EQ(calls, 4);
}

TEST_F(CompositeActions, RepeatForeverKeepsInStepWithTheClock) {
    node->setPosition(0.f, 0.f);
    // A triangle wave of period 0.5 s and height 10.
    run(RepeatForever::create(Sequence::create(
        {MoveBy::create(0.25f, Vec2(10.f, 0.f)), MoveBy::create(0.25f, Vec2(-10.f, 0.f))})));
    // Ten seconds hold 20 periods, so even a small loss at each restart would add up beyond the
    // tolerance.
    for (int i = 1; i <= 600; ++i) {
        frames(1);
        const double phase = std::fmod(i / 60.0, 0.5);
        // Rises at 40 units per second for 0.25 s, then falls at the same rate: at frame 20 the
        // phase is 1/3 s and x about 6.67.
        const double want = phase < 0.25 ? 40.0 * phase : 10.0 - 40.0 * (phase - 0.25);
        ASSERT_NEAR(node->getPositionX(), want, 2e-3) << "frame " << i;
    }
    EXPECT_EQ(running(), 1u);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(CompositeActions, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    run(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    // An instant never uses up the step, so restarting it for as long as time is left would not
    // end; one run per frame is the limit.
    EXPECT_EQ(calls, 5);
    node->stopAllActions();
    frames(2);
    EXPECT_EQ(calls, 5);
}

TEST_F(CompositeActions, ClonesRunIndependently) {
    auto* original = Sequence::create(
        {MoveBy::create(0.25f, Vec2(8.f, 0.f)), Repeat::create(RotateBy::create(0.1f, 10.f), 2)});
    Node* other = Node::create();
    scene()->addChild(other);
    node->setPosition(0.f, 0.f);
    node->setRotation(0.f);
    run(original);
    other->runAction(original->clone());
    // The sequence takes 0.25 s + 2 * 0.1 s, or 27 frames, so both nodes have finished. State
    // shared between original and clone would leave one of them short of its goal.
    frames(30);
    for (Node* n : {node, other}) {
        EXPECT_EQ(n->getPositionX(), 8.f);
        EXPECT_EQ(n->getRotation(), 20.f);
    }
}

} // namespace

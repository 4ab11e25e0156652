/*
 * Steps a harness frame by frame and checks in which frame, in what order and how often the timers
 * of a node run. The fixture puts one node into the running scene; a test schedules named
 * callbacks, steps some frames and then reads what the callbacks wrote into its local variables.
 * One step is a sixtieth of a second, so a delay converts directly into a number of frames. The
 * callbacks capture those locals by reference, so frames must be stepped while they are in scope.
 */
#include "engine/scheduler/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.runScene(Scene::create());
        node = Node::create();
        h.runningScene()->addChild(node);
    }
    std::uint64_t frame() { return h.director().frameCount(); }

    salon::test::Harness h;
    Node* node = nullptr;
};

struct OnceCase {
    float delay;
    std::uint64_t expectedFrame; // counted from the frame after scheduling
};

class ScheduleOnce : public SchedulerTest, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(ScheduleOnce, FiresInTheFirstTickAtWhichTheDelayHasPassed) {
    const OnceCase c = GetParam();
    // Taken before scheduling, so the first stepped frame counts as 1.
    const std::uint64_t start = frame();
    std::vector<std::uint64_t> fired;
    node->scheduleOnce(
        "once", [&](float) { fired.push_back(frame() - start); }, c.delay);
    // Five frames beyond the expected one give a timer that wrongly repeats the chance to fire
    // again, which the size check then catches.
    h.stepFrames(static_cast<unsigned>(c.expectedFrame + 5));
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], c.expectedFrame);
    EXPECT_FALSE(node->isScheduled("once"));
}

INSTANTIATE_TEST_SUITE_P(VirtualClock, ScheduleOnce,
                         ::testing::Values(OnceCase{0.f, 1}, OnceCase{1.f / 60.f, 1},
                                           OnceCase{0.5f, 30}, OnceCase{2.5f, 150},
                                           OnceCase{0.51f, 31}));

TEST_F(SchedulerTest, ATimerScheduledInsideAFrameCountsFromThatFrame) {
    // Scheduled from a callback of frame k: frame k's dt does not count towards it.
    std::uint64_t scheduledAt = 0, firedAt = 0;
    node->scheduleOnce(
        "outer",
        [&](float) {
            scheduledAt = frame();
            node->scheduleOnce(
                "inner", [&](float) { firedAt = frame(); }, 0.5f);
        },
        0.f);
    // The outer timer fires in the first frame and the inner one 30 frames later, so 40 frames
    // cover both. Counting the outer frame's own dt would give 29.
    h.stepFrames(40);
    EXPECT_EQ(firedAt - scheduledAt, 30u);
}

TEST_F(SchedulerTest, EveryFrameAndRepeatCounts) {
    int everyFrame = 0, limited = 0, interval = 0;
    node->schedule("every", [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 1.f / 60.f);
        ++everyFrame;
    });
    node->schedule(
        "limited", [&](float) { ++limited; }, 0.f, 2); // 1 + 2 runs
    node->schedule(
        "interval", [&](float) { ++interval; }, 0.25f);
    // Sixty frames make one second, in which an interval of 0.25 s elapses four times, the last
    // time in the final frame.
    h.stepFrames(60);
    EXPECT_EQ(everyFrame, 60);
    EXPECT_EQ(limited, 3);
    EXPECT_EQ(interval, 4);
    node->unschedule("every");
    h.stepFrames(5);
    EXPECT_EQ(everyFrame, 60);
}

TEST_F(SchedulerTest, TimersRunInTheOrderScheduledAfterUpdatesAndActions) {
    struct Updating : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    std::vector<std::string> order;
    auto* u = new Updating();
    u->autorelease();
    u->order = &order;
    h.runningScene()->addChild(u);
    // Scheduled as b before a, so sorting by name would show. The update is registered last and
    // still has to come first.
    node->schedule("b", [&](float) { order.push_back("b"); });
    node->schedule("a", [&](float) { order.push_back("a"); });
    u->scheduleUpdate();
    h.stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "b", "a"}));
}

TEST_F(SchedulerTest, UnschedulingInsideACallbackStopsIt) {
    int runs = 0, otherRuns = 0;
    node->schedule("self", [&](float) {
        ++runs;
        node->unschedule("self");
        // The other timer comes later in the same tick, so its removal must take effect at once
        // rather than after the tick.
        node->unschedule("other");
    });
    node->schedule("other", [&](float) { ++otherRuns; });
    h.stepFrames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(otherRuns, 0);
}

TEST_F(SchedulerTest, RescheduleChangesTheIntervalOnly) {
    int first = 0, second = 0;
    node->schedule(
        "k", [&](float) { ++first; }, 1.f);
    // For a key already in use the new callback is dropped and the first one goes on with the new
    // interval, here once a frame.
    node->schedule(
        "k", [&](float) { ++second; }, 0.f);
    h.stepFrames(3);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, TimersWaitWhileTheirNodeIsOutsideTheRunningScene) {
    Node* outside = Node::create();
    // Holds a reference while the node has no parent, before it is added and again between its
    // removal and its return.
    RefPtr<Node> keep(outside);
    int runs = 0;
    outside->schedule("t", [&](float) { ++runs; });
    h.stepFrames(3);
    EXPECT_EQ(runs, 0);
    h.runningScene()->addChild(outside);
    h.stepFrames(2);
    EXPECT_EQ(runs, 2);
    outside->removeFromParent(false); // no cleanup: paused, not stopped
    h.stepFrames(2);
    EXPECT_EQ(runs, 2);
    h.runningScene()->addChild(outside);
    h.stepFrames(1);
    EXPECT_EQ(runs, 3);
    outside->removeFromParent(true);
    EXPECT_FALSE(outside->isScheduled("t"));
}

TEST_F(SchedulerTest, ADirectorPauseStopsTheTick) {
    int runs = 0;
    node->schedule("t", [&](float) { ++runs; });
    h.director().pause();
    h.stepFrames(3);
    EXPECT_EQ(runs, 0);
    h.director().resume();
    // The three paused frames are not made up for: one step after resuming gives one run.
    h.stepFrames(1);
    EXPECT_EQ(runs, 1);
}

} // namespace

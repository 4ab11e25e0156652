/*
 * Tests how the action manager steps, adds, removes, pauses and restarts actions, driven through
 * nodes in a running scene. The harness advances whole frames of 1/60 second, and probe actions
 * log the progress they receive, so the length of a log is the number of steps taken. Hooks on the
 * probes change the set of actions in the middle of a step, where a manager walking its own lists
 * is easiest to break.
 */
#include "engine/actions/ActionManager.h"
#include "engine/TestActions.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using salon::test::ProbeAction;

namespace {

class ActionManagerTest : public ::testing::Test {
protected:
    // The scene must be running before the node joins it, because nodes outside it have their
    // actions paused.
    void SetUp() override {
        h.runScene(Scene::create());
        node = Node::create();
        h.runningScene()->addChild(node);
    }
    salon::test::Harness h;
    Node* node = nullptr;
};

TEST_F(ActionManagerTest, FirstStepInTheNextFrameAndEndsExactlyAtOne) {
    std::vector<float> t;
    node->runAction(ProbeAction::create(3.f / 60.f, &t));
    EXPECT_TRUE(t.empty());
    h.stepFrames(1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0], 1.f / 3.f, 1e-5);
    // Five more frames, but only two steps are left: the log stops at three entries.
    h.stepFrames(5);
    ASSERT_EQ(t.size(), 3u);
    // Compared exactly, unlike the first step: the last progress must be 1 itself, so that an
    // action lands on its end value.
    EXPECT_EQ(t.back(), 1.f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, HalfSecondEndsOnTheThirtiethFrame) {
    std::vector<float> t;
    node->runAction(ProbeAction::create(0.5f, &t));
    // 30 frames of 1/60 second make 0.5; rounding in the summed time must not cost a 31st frame.
    h.stepFrames(30);
    ASSERT_EQ(t.size(), 30u);
    EXPECT_EQ(t.back(), 1.f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionAddedDuringAStepWaitsForTheNextFrame) {
    std::vector<float> first, second;
    auto* a = ProbeAction::create(1.f, &first);
    ProbeAction* added = nullptr;
    a->onUpdate = [&](float) {
        // Adds just once, though the hook runs again in the second frame.
        if (!added) {
            added = ProbeAction::create(1.f, &second);
            node->runAction(added);
        }
    };
    node->runAction(a);
    h.stepFrames(1);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
    h.stepFrames(1);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(ActionManagerTest, RemovingDuringUpdateIsSafeEvenForTheSteppedAction) {
    std::vector<float> self, later, other;
    auto* selfStopping = ProbeAction::create(1.f, &self);
    auto* victim = ProbeAction::create(1.f, &later);
    // The action is still inside its own update when it is stopped, so it has to stay alive until
    // this hook returns. The victim was added after it to the same node and loses its turn in this
    // very frame.
    selfStopping->onUpdate = [&](float) {
        node->stopAction(selfStopping);
        node->stopAction(victim);
    };
    node->runAction(selfStopping);
    node->runAction(victim);
    Node* n2 = Node::create();
    h.runningScene()->addChild(n2);
    n2->runAction(ProbeAction::create(1.f, &other));
    h.stepFrames(3);
    EXPECT_EQ(self.size(), 1u);
    EXPECT_TRUE(later.empty());
    // The second node's action must not skip a frame because entries before it vanished.
    EXPECT_EQ(other.size(), 3u);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopAllFromInsideAStepAndRemovalOfTheTarget) {
    std::vector<float> t;
    auto* a = ProbeAction::create(1.f, &t);
    // Empties the node's action list and then takes the node out of the scene, both while the
    // manager is stepping that node.
    a->onUpdate = [&](float) {
        node->stopAllActions();
        node->removeFromParent();
    };
    node->runAction(a);
    node->runAction(ProbeAction::create(1.f, nullptr));
    // The second frame would reveal an action that survived the removal.
    h.stepFrames(2);
    EXPECT_EQ(t.size(), 1u);
}

TEST_F(ActionManagerTest, PausedTargetsDoNotAdvance) {
    std::vector<float> t;
    ActionManager& am = h.engine().actionManager();
    node->runAction(ProbeAction::create(1.f, &t));
    // Pausing works per target and keeps the action, which takes its first step after the resume.
    am.pauseTarget(node);
    h.stepFrames(3);
    EXPECT_TRUE(t.empty());
    am.resumeTarget(node);
    h.stepFrames(1);
    EXPECT_EQ(t.size(), 1u);

    // A node outside the running scene starts paused.
    Node* loose = Node::create();
    // Keeps the node alive across the frames before it has a parent.
    RefPtr<Node> keep(loose);
    std::vector<float> looseT;
    loose->runAction(ProbeAction::create(1.f, &looseT));
    h.stepFrames(2);
    EXPECT_TRUE(looseT.empty());
    // Joining the running scene is enough to resume it; no explicit call is needed.
    h.runningScene()->addChild(loose);
    h.stepFrames(1);
    EXPECT_EQ(looseT.size(), 1u);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    auto* a = ProbeAction::create(1.f, nullptr);
    a->setTag(5);
    node->runAction(a);
    node->runAction(ProbeAction::create(1.f, nullptr));
    EXPECT_EQ(node->getActionByTag(5), a);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, RunningTheSameActionAgainRestartsIt) {
    std::vector<float> t;
    auto* a = ProbeAction::create(4.f / 60.f, &t);
    node->runAction(a);
    h.stepFrames(2);
    node->runAction(a);
    h.stepFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    ASSERT_EQ(t.size(), 3u);
    // The log reads 1/4, 2/4, 1/4: had the action gone on instead of restarting, the last value
    // would be 3/4.
    EXPECT_NEAR(t.back(), 0.25f, 1e-5);
}

} // namespace

namespace {

// Targets whose actions are all gone are dropped in batches; the ones left must keep their
// order and actions, and an emptied target must take new actions like a fresh one.
TEST_F(ActionManagerTest, TargetsLeftAfterMassRemovalKeepStepping) {
    std::vector<Node*> nodes;
    // Sized in full beforehand, since the actions keep pointers to the elements and growth would
    // move them.
    std::vector<std::vector<float>> steps(40);
    std::vector<int> order;
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        h.runningScene()->addChild(n);
        auto* a = ProbeAction::create(1.f, &steps[static_cast<std::size_t>(i)]);
        a->onUpdate = [&order, i](float) { order.push_back(i); };
        n->runAction(a);
        nodes.push_back(n);
    }
    h.stepFrames(1);
    // Every target but each tenth loses its action, most of them from outside a frame.
    for (int i = 0; i < 40; ++i) {
        if (i % 10 != 0) {
            nodes[static_cast<std::size_t>(i)]->stopAllActions();
        }
    }
    // Drops the first frame's 40 entries, so that only the survivors of the removal are counted.
    order.clear();
    h.stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 10, 20, 30}));

    std::vector<float> again;
    // Node 5 is one of the 36 emptied targets.
    nodes[5]->runAction(ProbeAction::create(1.f, &again));
    h.stepFrames(1);
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(nodes[5]->numberOfRunningActions(), 1u);
    // One step in each of the three frames, so the removals neither skipped nor repeated the first
    // target.
    EXPECT_EQ(steps[0].size(), 3u);
}

} // namespace

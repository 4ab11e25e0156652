/*
 * Plays actions whose callbacks remove the target node, start another action on it or stop all its
 * actions, so the set of running actions changes while one is being stepped. The tests advance in
 * frames of 1/60 s and then look at the position, running() or a destruction count. TrackedNode
 * writes that count into the fixture's deaths, which tells a node kept alive during its callback
 * from one that is never released.
 */
#include "ActionFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace {

using namespace engine;
using actions_test::ActionFixture;

// Counts its own destruction, so a test can see when the last reference went.
class TrackedNode : public Node {
public:
    // The counter is borrowed and written from the destructor, so it must outlive the node.
    explicit TrackedNode(int* deaths) : m_deaths(deaths) {}
    ~TrackedNode() override { ++*m_deaths; }

private:
    int* m_deaths;
};

class CallbackSafety : public ActionFixture {
protected:
    TrackedNode* makeTracked() {
        auto* n = new TrackedNode(&deaths);
        // Gives up the creating reference, so the test owns none and the returned pointer is valid
        // only while something else holds the node.
        n->autorelease();
        scene()->addChild(n);
        return n;
    }
    int deaths = 0;
};

TEST_F(CallbackSafety, CallbackMayRemoveItsOwnTarget) {
    TrackedNode* n = makeTracked();
    bool aliveInCallback = false;
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* t) {
                                       t->removeFromParent();
                                       // Still safe to touch: the action keeps it alive.
                                       t->setPosition(1.f, 2.f);
                                       aliveInCallback = deaths == 0;
                                   }),
                                   MoveBy::create(0.5f, Vec2(10.f, 0.f))}));
    frames(6);
    EXPECT_TRUE(aliveInCallback);
    frames(2);
    EXPECT_EQ(deaths, 1) << "the node must go once nothing holds it";
}

TEST_F(CallbackSafety, CallbackInsideASpawnMayRemoveItsTarget) {
    TrackedNode* n = makeTracked();
    n->runAction(Spawn::create({MoveBy::create(0.2f, Vec2(1.f, 0.f)),
                                CallFuncN::create([](Node* t) { t->removeFromParent(); })}));
    // The callback runs in the first frame, when the move has 11 of its 12 frames left, so a death
    // this early means removal drops the move instead of playing it out.
    frames(3);
    EXPECT_EQ(deaths, 1);
}

TEST_F(CallbackSafety, CallbackMayRunANewActionOnItsTarget) {
    node->setPosition(0.f, 0.f);
    run(Sequence::create({MoveBy::create(0.25f, Vec2(10.f, 0.f)), CallFuncN::create([](Node* t) {
                              t->runAction(MoveBy::create(0.25f, Vec2(0.f, 10.f)));
                          })}));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 0.f));
    // The new action starts in the next frame and runs its full length.
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 10.f));
    EXPECT_EQ(running(), 0u);
}

TEST_F(CallbackSafety, StoppingAllActionsFromACallbackEndsTheSequence) {
    int later = 0;
    run(Sequence::create({CallFuncN::create([](Node* t) { t->stopAllActions(); }),
                          CallFunc::create([&] { ++later; }), MoveBy::create(0.1f, Vec2(5.f, 0.f)),
                          CallFunc::create([&] { ++later; })}));
    node->setPosition(0.f, 0.f);
    frames(10);
    // The second callback takes no time and would run in the same step as the stop if the sequence
    // went on to its next part.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(running(), 0u);
}

TEST_F(CallbackSafety, RepeatForeverMayStopItselfFromItsCallback) {
    int calls = 0;
    run(RepeatForever::create(
        Sequence::create({DelayTime::create(0.05f), CallFuncN::create([&](Node* t) {
                              if (++calls == 3) {
                                  t->stopAllActions();
                              }
                          })})));
    frames(30);
    // A run lasts three frames, so the third call comes at frame 9; without the stop, 30 frames
    // would give ten calls.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(running(), 0u);
}

} // namespace

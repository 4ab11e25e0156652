/*
 * Checks that a WeakPtr follows a node without keeping it alive, and tells a handle whose node was
 * deleted from one that was never set. Nodes are created, handed to a parent and carried over a
 * frame so that the parent is their only owner; removing them then deletes them at once. The
 * harness log shows whether a stale use was reported.
 */
#include "engine/core/WeakPtr.h"

#include "engine/nodes/Node.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using salon::test::Harness;

namespace {

bool loggedAssertion(const Harness& h) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Assert failed") != std::string::npos;
    });
}

struct WeakPtrTest : ::testing::Test {
    Harness h;
    Node* parent = nullptr;

    void SetUp() override {
        parent = Node::create();
        // A newly created node is let go when the frame ends, so without this the parent would not
        // survive stepFrames; TearDown gives the reference back.
        parent->retain();
    }
    void TearDown() override { parent->release(); }
};

TEST_F(WeakPtrTest, FollowsItsNodeUntilTheNodeIsDeleted) {
    Node* child = Node::create();
    parent->addChild(child);
    WeakPtr<Node> kept = child;
    WeakPtr<Node> copy = kept;
    WeakPtr<Node> moved;
    // Despite the name this is a copy assignment, so construction from a node, copy construction
    // and assignment are all covered.
    moved = copy;
    EXPECT_EQ(kept.get(), child);
    EXPECT_TRUE(kept == child);
    EXPECT_FALSE(kept.expired());
    kept->setTag(7);
    EXPECT_EQ(child->getTag(), 7);

    // The frame ends: the parent is the only owner left. Then it lets go.
    h.stepFrames(1);
    EXPECT_TRUE(kept);
    parent->removeChild(child);
    for (const WeakPtr<Node>* w : {&kept, &copy, &moved}) {
        EXPECT_EQ(w->get(), nullptr);
        EXPECT_TRUE(w->expired());
        EXPECT_FALSE(*w);
        EXPECT_TRUE(*w == nullptr);
    }
    // Asking get(), expired() or comparing with null on a stale handle is allowed and logs no
    // assertion; only use through the arrow does, as the next test shows.
    EXPECT_FALSE(loggedAssertion(h));
}

TEST_F(WeakPtrTest, UsingAHandleWhoseNodeWentIsReported) {
    Node* child = Node::create();
    parent->addChild(child);
    WeakPtr<Node> kept = child;
    // Without this frame the hold from creation would keep the child alive after its removal, and
    // the handle would still be valid.
    h.stepFrames(1);
    parent->removeAllChildren();

    // Called by name so that the null result can be checked without dereferencing it.
    EXPECT_EQ(kept.operator->(), nullptr);
    EXPECT_TRUE(loggedAssertion(h));
}

TEST_F(WeakPtrTest, AnEmptyHandleIsNotExpiredAndHandlesOutliveOrPrecedeTheirNode) {
    WeakPtr<Node> empty;
    EXPECT_FALSE(empty.expired());
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_EQ(empty.operator->(), nullptr);
    EXPECT_FALSE(loggedAssertion(h)) << "never set is not a dangling use";

    // Handles dropped before the node, reassigned, and outliving it: the sanitizers watch
    // the shared flag's lifetime.
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a);
    parent->addChild(b);
    { WeakPtr<Node> brief = a; }
    WeakPtr<Node> w = a;
    w = b;
    EXPECT_EQ(w.get(), b);
    h.stepFrames(1);
    parent->removeChild(a);
    // The handle was moved from a to b, so deleting a must not expire it.
    EXPECT_EQ(w.get(), b);
    parent->removeChild(b);
    EXPECT_TRUE(w.expired());
    // Assigning null makes the handle empty again, which clears the expired state.
    w = nullptr;
    EXPECT_FALSE(w.expired());
}

} // namespace

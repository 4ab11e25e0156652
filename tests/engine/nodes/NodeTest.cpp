/*
 * Tests the node tree: geometry, child order, tags, lifetime and the running state. The geometry
 * tests set position, anchor, scale and rotation, and compare the resulting boxes with values
 * worked out by hand. The lifetime tests use Tracked, which sets a flag when destroyed, and step
 * the harness by a frame so that the release pool is drained. The lifecycle tests cover removal
 * from within a node's own timer and how entering and leaving a running scene spreads through a
 * subtree.
 */
#include "engine/nodes/Node.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares with a tolerance, since rotations go through floating-point trigonometry and need not
// give exact whole numbers.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3f);
    EXPECT_NEAR(r.origin.y, y, 1e-3f);
    EXPECT_NEAR(r.size.width, w, 1e-3f);
    EXPECT_NEAR(r.size.height, h, 1e-3f);
}

// Reports its destruction, so tests can see when the release pool lets go.
class Tracked : public Node {
public:
    // The private constructor makes this the way to get a Tracked, so one starts out owned by the
    // release pool alone.
    static Tracked* create(bool* destroyed) {
        auto* n = new Tracked(destroyed);
        n->autorelease();
        return n;
    }
    ~Tracked() override { *m_destroyed = true; }

private:
    explicit Tracked(bool* destroyed) : m_destroyed(destroyed) {}
    bool* m_destroyed;
};

struct BoxCase {
    const char* name;
    Size size;
    Vec2 anchor;
    Vec2 position;
    // The rotation is in degrees, and positive values turn clockwise.
    float sx, sy, rotation;
    Rect expected;
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {
protected:
    salon::test::Harness h;
};

// The position places the anchor point, and scale and rotation act about it. The box is the
// upright rectangle around the result, with a width and height that stay positive even when a
// scale is negative.
TEST_P(BoundingBox, MatchesTheTransformedContentRect) {
    const BoxCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(c.size);
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScaleX(c.sx);
    n->setScaleY(c.sy);
    n->setRotation(c.rotation);
    // For nonUniformScale the size becomes 200 by 25, so the corner is 200 - 100 = 100 and 300 -
    // 12.5 = 287.5. For rotatedAndScaled the scale comes first: 200 by 50, then turned to 50 by
    // 200 about (0, 0), which gives the corner (-25, -100).
    expectRect(n->boundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
               c.expected.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, BoundingBox,
    ::testing::Values(
        BoxCase{"plain", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"centreAnchor", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        BoxCase{"cornerAnchor", {100, 50}, {1, 1}, {200, 300}, 1, 1, 0, {100, 250, 100, 50}},
        BoxCase{"nonUniformScale",
                {100, 50},
                {0.5f, 0.5f},
                {200, 300},
                2,
                0.5f,
                0,
                {100, 287.5f, 200, 25}},
        BoxCase{"negativeScaleFlips", {100, 50}, {0, 0}, {200, 300}, -1, 1, 0, {100, 300, 100, 50}},
        // Clockwise 90 degrees about the centre: width and height swap.
        BoxCase{
            "rotated90Centre", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 90, {175, 250, 50, 100}},
        // About the bottom-left corner, clockwise: the rect hangs below the anchor.
        BoxCase{"rotated90Corner", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        BoxCase{
            "rotatedAndScaled", {100, 50}, {0.5f, 0.5f}, {0, 0}, 2, 1, 90, {-25, -100, 50, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NodeGeometry, NestedNodesComposeTheirTransforms) {
    salon::test::Harness h;
    Node* parent = Node::create();
    parent->setContentSize({200, 100});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(400, 500);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    // Doubled, the child is 20 by 40. A clockwise quarter turn makes that 40 by 20, reaching right
    // and down from (400, 500), so the world box starts at y = 500 - 20 = 480.
    child->setContentSize({10, 20});
    child->setPosition(100, 50); // the parent's centre, in its own space
    parent->addChild(child);

    // In the parent's space the box is unrotated...
    expectRect(child->boundingBox(), 100, 50, 10, 20);
    // ... in the world it is doubled and turned clockwise about the parent's centre.
    expectRect(child->worldBoundingBox(), 400, 480, 40, 20);
    // The child's origin lies on the parent's anchor, which scale and rotation leave in place, so
    // it maps to the parent's position.
    const Vec2 w = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(w.x, 400, 1e-3);
    EXPECT_NEAR(w.y, 500, 1e-3);
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST(NodeGeometry, LayersAndScenesArePlacedByTheirCornerButScaleAboutTheirAnchor) {
    salon::test::Harness h({768, 1024});
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(768, 1024));
    expectRect(scene->boundingBox(), 0, 0, 768, 1024);
    // Squeezed towards the top edge, as a screen fit does.
    scene->setAnchorPoint({0.5f, 1.f});
    // The anchor is at the top, so y = 1024 stays fixed and the halved height of 512 reaches down
    // to 512.
    scene->setScaleY(0.5f);
    expectRect(scene->boundingBox(), 0, 512, 768, 512);

    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    // Halving about the centre moves the corner in by a quarter of the size, 768 / 4 = 192 and
    // 1024 / 4 = 256. The position (10, 20) is added to that.
    layer->setScale(0.5f);
    expectRect(layer->boundingBox(), 10 + 192, 20 + 256, 384, 512);
}

TEST(NodeHierarchy, ChildrenAreOrderedByZThenInsertion) {
    salon::test::Harness h;
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    // a and c share z = 1, so the order in which they were added decides between them.
    root->addChild(a, 1);
    root->addChild(b, -1);
    root->addChild(c, 1);
    root->addChild(d, 0);
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, d, a, c}));

    // Reordering to the same z moves a node behind its equals, as if added last.
    root->reorderChild(a, 1);
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, d, c, a}));
    // Setting the z order on the child must re-sort the parent's list, without a call to
    // reorderChild.
    c->setZOrder(-5);
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{c, b, d, a}));
    EXPECT_EQ(c->getZOrder(), -5);
}

TEST(NodeHierarchy, TagsAndRemoval) {
    salon::test::Harness h;
    Node* root = Node::create();
    Node* a = Node::create();
    root->addChild(a, 0, 7);
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(a->getParent(), root);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(Node::create()->getTag(), Node::kInvalidTag);

    // A node that already has a parent is not added twice.
    Node* other = Node::create();
    other->addChild(a);
    // The second addChild is ignored as a whole: a keeps its first parent, and other gains no
    // child.
    EXPECT_EQ(a->getParent(), root);
    EXPECT_TRUE(other->getChildren().empty());

    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST(ReleasePool, UnownedNodesGoAtTheEndOfTheFrameOwnedOnesStay) {
    salon::test::Harness h;
    h.runScene(Scene::create());
    bool looseGone = false, ownedGone = false, removedGone = false;
    Tracked::create(&looseGone);
    Tracked* owned = Tracked::create(&ownedGone);
    h.runningScene()->addChild(owned);
    Tracked* removed = Tracked::create(&removedGone);
    h.runningScene()->addChild(removed);
    // At the end of the frame the pool gives up its reference to the three nodes. That was the
    // last one for the loose node, while the scene still holds the other two.
    h.stepFrames(1);
    EXPECT_TRUE(looseGone);
    EXPECT_FALSE(ownedGone);
    EXPECT_FALSE(removedGone);

    // The pool has already let go, so this deletes the node at once, and removed must not be used
    // afterwards.
    removed->removeFromParent();
    EXPECT_TRUE(removedGone); // the parent held the last reference
    EXPECT_FALSE(ownedGone);
}

TEST(NodeLifecycle, RemovingANodeFromItsOwnTimerIsSafe) {
    salon::test::Harness h;
    h.runScene(Scene::create());
    bool gone = false;
    Tracked* n = Tracked::create(&gone);
    h.runningScene()->addChild(n);
    bool ranToEnd = false;
    n->scheduleOnce(
        "leave",
        [&, n](float) {
            n->removeFromParent();
            // Still alive here: the scheduler holds it until the callback returns.
            EXPECT_FALSE(gone);
            EXPECT_EQ(n->getParent(), nullptr);
            // Set as the last step of the callback, which shows that it ran on past the removal of
            // its own node.
            ranToEnd = true;
        },
        0.f);
    // With a delay of 0 the timer fires in this one frame, and the node must be gone by the time
    // the frame is over.
    h.stepFrames(1);
    EXPECT_TRUE(ranToEnd);
    EXPECT_TRUE(gone);
}

TEST(NodeLifecycle, EnterAndExitFollowTheRunningScene) {
    salon::test::Harness h;
    Scene* scene = Scene::create();
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    scene->addChild(a);
    EXPECT_FALSE(b->isRunning());
    h.runScene(scene);
    EXPECT_TRUE(b->isRunning());
    Node* late = Node::create();
    // A child added under a running node enters at once, without waiting for a frame or a new
    // scene.
    b->addChild(late);
    EXPECT_TRUE(late->isRunning());
    // Keeps a, and through it b and late, alive after the removal, so that their state can still
    // be read.
    RefPtr<Node> keep(a);
    a->removeFromParent();
    EXPECT_FALSE(a->isRunning());
    // late is two levels below the removed node, so leaving the scene has to pass down the whole
    // subtree.
    EXPECT_FALSE(late->isRunning());
}

} // namespace

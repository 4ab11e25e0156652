/*
 * Checks a vertical strip that stacks nodes, grows with them and glides back into a band of the
 * screen. Adding nodes sets the content height and the strip's position; once the strip is on the
 * screen, each frame moves it towards its resting place. The band is given as x, y, width and
 * height, so {660, 200, 768, 700} reaches from y 200 to y 900. A strip shorter than the band rests
 * with its top at 900, and a taller one may rest at either end. The last test taps buttons inside
 * the strip to see who gets the touch.
 */
#include "toolkit/SlidingLayer.h"
#include "toolkit/HolderFixture.h"
#include "toolkit/MenuPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using salon::test::HolderFixture;

constexpr engine::Color4B kClear{0, 0, 0, 0};

// Height is 100 + 60 + 10 = 170, with the spacing counted once for the two nodes. The first node
// covers 60 to 160 and the second 0 to 60, so they touch and the 10 points lie above the first.
// Only the height grows; the width stays as given to create.
TEST(SlidingLayer, StacksNodesTopDownAndGrowsWithThem) {
    HolderFixture s;
    // Band height 400: spacing 10.
    SlidingLayer* strip =
        SlidingLayer::create(SlidingLayer::Vertical, {0, 0}, {0, 0, 500, 400}, kClear);
    EXPECT_FLOAT_EQ(strip->spacing(), 10.f);
    EXPECT_FLOAT_EQ(strip->sideMargin(), 20.f);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    strip->addChildWithSize(first, {50, 100}, SlidingLayer::AlignCentre);
    strip->addChildWithSize(second, {50, 60}, SlidingLayer::AlignCentre);

    EXPECT_FLOAT_EQ(strip->getContentSize().height, 170.f);
    EXPECT_FLOAT_EQ(strip->getContentSize().width, 0.f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 110.f); // 50, then moved up by 60
    EXPECT_FLOAT_EQ(second->getPositionY(), 30.f);
    EXPECT_EQ(first->getTag(), 0);
    EXPECT_EQ(second->getTag(), 1);
    EXPECT_EQ(strip->childCount(), 2);
    // Stacking puts the strip's top at the band's height: 230 + 170 = 400.
    EXPECT_FLOAT_EQ(strip->getPositionY(), 400.f - 170.f);
}

// Left and right keep the side margin from the content's edges: 0 + 20 = 20 and 200 - 20 = 180.
// Top and bottom change only the anchor's y and leave x in the middle, at 100.
TEST(SlidingLayer, AlignmentSetsAnchorAndX) {
    struct Case {
        SlidingLayer::Alignment alignment;
        engine::Vec2 anchor;
        float x;
    };
    // Content width 200, band width 500: side margin 20.
    const std::vector<Case> cases = {
        {SlidingLayer::AlignCentre, {0.5f, 0.5f}, 100.f},
        {SlidingLayer::AlignLeft, {0.f, 0.5f}, 20.f},
        {SlidingLayer::AlignRight, {1.f, 0.5f}, 180.f},
        {SlidingLayer::AlignTop, {0.5f, 1.f}, 100.f},
        {SlidingLayer::AlignBottom, {0.5f, 0.f}, 100.f},
    };
    HolderFixture s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        SlidingLayer* strip =
            SlidingLayer::create(SlidingLayer::Vertical, {200, 0}, {0, 0, 500, 400}, kClear);
        engine::Node* node = engine::Node::create();
        strip->addChildWithSize(node, {50, 50}, c.alignment);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.x);
    }
}

// The glide covers a quarter of the distance per frame and must end: exactly on the
// target, still, free, and staying there.
TEST(SlidingLayer, GlidesBackIntoItsBandAndComesToRest) {
    struct Case {
        const char* what;
        float nodeHeight;
        float startY; // NAN: where stacking put it
        // Expected y of the strip's top edge, not its position. The third case is 200 + 800
        // because a tall strip pushed too high comes back until its bottom meets the band's bottom
        // at 200. The last one starts with its top at 499.8 and rises until that top meets 900.
        float restTop;
    };
    const std::vector<Case> cases = {
        {"short strip placed at the band's height", 150, NAN, 900},
        {"short strip placed too high", 150, 820.3f, 900},
        {"tall strip placed too high", 800, 650.7f, 200 + 800},
        {"tall strip placed too low", 800, -300.2f, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HolderFixture s;
        SlidingLayer* strip =
            SlidingLayer::create(SlidingLayer::Vertical, {0, 0}, {660, 200, 768, 700}, kClear);
        // The strip adds its spacing to the node's height, so it is taken off here to make the
        // content exactly nodeHeight tall.
        strip->addChildWithSize(engine::Node::create(), {0, c.nodeHeight - strip->spacing()},
                                SlidingLayer::AlignCentre);
        ASSERT_FLOAT_EQ(strip->getContentSize().height, c.nodeHeight);
        // NAN compares unequal to everything, itself included, so the marker can't be tested with
        // ==.
        if (!std::isnan(c.startY)) {
            strip->setPositionY(c.startY);
        } else {
            EXPECT_FLOAT_EQ(strip->getPositionY() + c.nodeHeight, 700.f);
        }
        s.screen->addChild(strip);
        s.app.frames(120);
        // Exact comparison on purpose. Quarter steps alone only shrink the distance, 200, 150,
        // 112.5 and so on, so the glide has to set the target itself at the end.
        EXPECT_EQ(strip->getPositionY() + c.nodeHeight, c.restTop);
        EXPECT_EQ(strip->velocity(), 0.f);
        EXPECT_EQ(strip->edgeState(), SlidingLayer::EdgeState::Free);
        // Half a second more at 60 frames a second, to show that the rest is stable and no new
        // glide starts.
        s.app.frames(30);
        EXPECT_EQ(strip->getPositionY() + c.nodeHeight, c.restTop);
        EXPECT_EQ(strip->edgeState(), SlidingLayer::EdgeState::Free);
    }
}

// The band's top is 200 + 700 = 900. Stacking leaves the strip's top at 700, so 200 points remain
// and the first frame covers 50 of them.
TEST(SlidingLayer, RestsWithItsTopAtTheBandTopWithinASecond) {
    HolderFixture s;
    SlidingLayer* strip =
        SlidingLayer::create(SlidingLayer::Vertical, {0, 0}, {660, 200, 768, 700}, kClear);
    engine::Node* node = engine::Node::create();
    strip->addChildWithSize(node, {0, 150}, SlidingLayer::AlignCentre);
    s.screen->addChild(strip);
    const float top = strip->getPositionY() + strip->getContentSize().height;
    EXPECT_FLOAT_EQ(top, 700.f);
    s.app.frames(1);
    // First step: a quarter of the 200 points to go.
    EXPECT_FLOAT_EQ(strip->getPositionY() + strip->getContentSize().height, 750.f);
    s.app.seconds(1.0);
    EXPECT_EQ(strip->getPositionY() + strip->getContentSize().height, 900.f);
}

// The strip registers before its thumbnails' holder; were it to swallow, no thumbnail
// would ever fire.
TEST(SlidingLayer, ThumbnailsInsideFireAndTheScreenStillSeesTheTap) {
    HolderFixture s;
    SlidingLayer* strip =
        SlidingLayer::create(SlidingLayer::Vertical, {0, 0}, {660, 200, 768, 700}, kClear);
    MenuPanel* panel = MenuPanel::create(s.button(1, {0, 50}), s.button(2, {0, -50}), nullptr);
    strip->addChildWithSize(panel, {100, 200}, SlidingLayer::AlignCentre);
    strip->setPositionX(700);
    s.screen->addChild(strip);
    // Lets the glide finish first. The point below is worked out once and reused for all the taps,
    // so the strip must no longer move.
    s.app.seconds(1.0);
    const engine::Vec2 onFirst = panel->convertToWorldSpace({0, 50});

    s.tap(onFirst);
    EXPECT_EQ(s.fired, std::vector<int>{1});
    EXPECT_EQ(s.screen->began, 1);

    // A closed strip, or one on a screen that locked its touches, fires nothing.
    strip->applyTouchEnabled(false);
    // The list must stay {1}. The buttons belong to the panel, so switching off the strip has to
    // reach the holder inside it.
    s.tap(onFirst);
    EXPECT_EQ(s.fired, std::vector<int>{1});
    strip->applyTouchEnabled(true);
    s.tap(onFirst);
    // Two entries for three taps: the one made while the strip was off is dropped, not delivered
    // later.
    EXPECT_EQ(s.fired, (std::vector<int>{1, 1}));
}

} // namespace

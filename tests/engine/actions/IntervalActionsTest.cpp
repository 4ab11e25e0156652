#include "ActionFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/Visibility.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using actions_test::ActionFixture;

// What a case reads off the node: up to three numbers compared exactly at the end.
using Reading = std::vector<float>;

struct IntervalCase {
    std::string name;
    std::function<void(Node*)> setUp;
    std::function<FiniteTimeAction*()> make;
    std::function<Reading(Node*)> read;
    Reading half;
    Reading end;
    // Halfway is a float quotient of frame times; bytes may round either way.
    float halfTolerance = 1e-3f;
};

Reading position(Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
Reading scale(Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
Reading rotation(Node* n) {
    return {n->getRotation()};
}
Reading opacity(Node* n) {
    return {static_cast<float>(n->getOpacity())};
}
Reading color(Node* n) {
    const Color3B c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

std::vector<IntervalCase> intervalCases() {
    // Start values are chosen so that start + (end - start) would miss the end by an ulp.
    const auto at = [](float x, float y) { return [=](Node* n) { n->setPosition(x, y); }; };
    return {
        {"MoveTo",
         at(0.1f, 0.7f),
         [] { return MoveTo::create(0.5f, Vec2(100.3f, -20.9f)); },
         position,
         {50.2f, -10.1f},
         {100.3f, -20.9f}},
        {"MoveBy",
         at(0.1f, 0.7f),
         [] { return MoveBy::create(0.5f, Vec2(10.f, -4.f)); },
         position,
         {5.1f, -1.3f},
         {10.1f, -3.3f}},
        {"ScaleTo uniform",
         [](Node* n) { n->setScale(0.3f); },
         [] { return ScaleTo::create(0.5f, 1.7f); },
         scale,
         {1.f, 1.f},
         {1.7f, 1.7f}},
        {"ScaleTo per axis",
         [](Node* n) { n->setScale(1.f); },
         [] { return ScaleTo::create(0.5f, 0.9f, 3.f); },
         scale,
         {0.95f, 2.f},
         {0.9f, 3.f}},
        {"ScaleBy",
         [](Node* n) {
             n->setScaleX(2.f);
             n->setScaleY(0.5f);
         },
         [] { return ScaleBy::create(0.5f, 1.5f, 3.f); },
         scale,
         {2.5f, 1.f},
         {3.f, 1.5f}},
        {"RotateBy",
         [](Node* n) { n->setRotation(10.f); },
         [] { return RotateBy::create(0.5f, -400.f); },
         rotation,
         {-190.f},
         {-390.f}},
        {"JumpBy lands and is at the top mid-hop",
         at(0.f, 0.f),
         [] { return JumpBy::create(0.5f, Vec2(100.f, 0.f), 40.f, 1); },
         position,
         {50.f, 40.f},
         {100.f, 0.f}},
        {"JumpTo two hops: back on the line mid-way",
         at(10.f, 10.f),
         [] { return JumpTo::create(0.5f, Vec2(30.3f, 50.1f), 40.f, 2); },
         position,
         {20.15f, 30.05f},
         {30.3f, 50.1f}},
        {"JumpBy without hops slides",
         at(0.f, 0.f),
         [] { return JumpBy::create(0.5f, Vec2(0.f, 10.f), 40.f, 0); },
         position,
         {0.f, 5.f},
         {0.f, 10.f}},
        {"FadeTo",
         [](Node* n) { n->setOpacity(255); },
         [] { return FadeTo::create(0.5f, 55); },
         opacity,
         {155.f},
         {55.f},
         1.01f},
        {"FadeIn starts transparent",
         [](Node* n) { n->setOpacity(255); },
         [] { return FadeIn::create(0.5f); },
         opacity,
         {128.f},
         {255.f},
         1.01f},
        {"FadeOut starts opaque",
         [](Node* n) { n->setOpacity(10); },
         [] { return FadeOut::create(0.5f); },
         opacity,
         {128.f},
         {0.f},
         1.01f},
        {"TintTo",
         [](Node* n) {
             n->setColor(Color3B{255, 0, 100});
         },
         [] { return TintTo::create(0.5f, 55, 200, 100); },
         color,
         {155.f, 100.f, 100.f},
         {55.f, 200.f, 100.f},
         1.01f},
    };
}

class IntervalActions : public ActionFixture {};

TEST_F(IntervalActions, ReachTheirValueOnTheLastFrameExactlyAndStop) {
    for (const IntervalCase& c : intervalCases()) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        c.setUp(node);
        run(c.make());
        frames(15);
        const Reading half = c.read(node);
        ASSERT_EQ(half.size(), c.half.size());
        for (std::size_t i = 0; i < half.size(); ++i) {
            EXPECT_NEAR(half[i], c.half[i], c.halfTolerance) << "component " << i;
        }
        frames(14);
        EXPECT_EQ(running(), 1u) << "ended a frame early";
        frames(1);
        EXPECT_EQ(c.read(node), c.end);
        EXPECT_EQ(running(), 0u);
    }
}

TEST_F(IntervalActions, ReverseUndoesRelativeActions) {
    node->setPosition(3.f, 4.f);
    node->setRotation(15.f);
    node->setScale(2.f);
    auto* forward = Sequence::create({MoveBy::create(0.2f, Vec2(40.f, -8.f)),
                                      RotateBy::create(0.2f, 75.f), ScaleBy::create(0.2f, 4.f),
                                      JumpBy::create(0.2f, Vec2(5.f, 5.f), 10.f, 2)});
    run(Sequence::create({forward, forward->reverse()}));
    frames(96);
    EXPECT_EQ(running(), 0u);
    EXPECT_NEAR(node->getPositionX(), 3.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 4.f, 1e-4f);
    EXPECT_NEAR(node->getRotation(), 15.f, 1e-4f);
    EXPECT_NEAR(node->getScale(), 2.f, 1e-5f);
    // Absolute goals have no reverse, and neither has a sequence holding one.
    EXPECT_EQ(MoveTo::create(1.f, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create({MoveBy::create(1.f, Vec2()), JumpTo::create(1.f, Vec2(), 1.f, 1)})
                  ->reverse(),
              nullptr);
    // A zero factor cannot be undone; its reverse must not blow the scale up.
    node->setScale(1.f);
    run(ScaleBy::create(0.1f, 0.f, 2.f)->reverse());
    frames(10);
    EXPECT_EQ(node->getScaleX(), 1.f);
    EXPECT_EQ(node->getScaleY(), 0.5f);
}

struct RotateCase {
    float from;
    float to;
    float half;
};

TEST_F(IntervalActions, RotateToTurnsTheShortWayAndEndsOnTheGoal) {
    const RotateCase cases[] = {
        {350.f, 10.f, 360.f}, // +20 through 360, not -340
        {10.f, 350.f, 0.f},   // -20
        {0.f, 180.f, 90.f},   // a half turn goes clockwise
        {0.f, -180.f, 90.f},  // ... whichever way it is written
        {370.f, 30.f, 20.f},  // the start is taken modulo 360
        {-30.f, 0.f, -15.f},  // a negative start stays negative
        {0.f, 720.f, 0.f},    // a full-turn multiple needs no turning
        {90.f, -90.f, 180.f}, // 180 apart: clockwise
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        node->setRotation(c.from);
        run(RotateTo::create(0.5f, c.to));
        frames(15);
        EXPECT_NEAR(node->getRotation(), c.half, 1e-3f);
        frames(15);
        EXPECT_EQ(node->getRotation(), c.to);
        EXPECT_EQ(running(), 0u);
    }
}

TEST_F(IntervalActions, TiltThereAndBackAndHalfTurnsAddUp) {
    // Angles seen at the end of each part, before the next one takes its first step.
    std::vector<float> seen;
    const auto record = [&] {
        return CallFuncN::create([&](Node* n) { seen.push_back(n->getRotation()); });
    };
    node->setRotation(0.f);
    run(Sequence::create(
        {RotateTo::create(0.5f, 30.f), record(), RotateTo::create(0.5f, 0.f), record()}));
    frames(60);
    EXPECT_EQ(seen, (std::vector<float>{30.f, 0.f}));

    // Two half turns are not wrapped back to 0, run one after the other or in a sequence.
    run(RotateBy::create(0.5f, 180.f));
    frames(30);
    run(RotateBy::create(0.5f, 180.f));
    frames(30);
    EXPECT_EQ(node->getRotation(), 360.f);
    seen.clear();
    run(Sequence::create(
        {RotateBy::create(0.5f, 180.f), record(), RotateBy::create(0.5f, 180.f), record()}));
    frames(60);
    EXPECT_EQ(seen, (std::vector<float>{540.f, 720.f}));
}

TEST_F(IntervalActions, OpacityAndTintStayInRangeUnderOvershoot) {
    // Values past the end (an overshooting curve) must clamp, not wrap around a byte.
    node->setOpacity(250);
    node->setColor(Color3B{0, 250, 10});
    auto* fade = FadeTo::create(1.f, 255);
    auto* tint = TintTo::create(1.f, Color3B{5, 255, 0});
    actions_test::Stepper fadeStepper(fade, node);
    actions_test::Stepper tintStepper(tint, node);
    fade->update(1.5f);
    tint->update(1.5f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), (Color3B{8, 255, 0}));
    fade->update(-2.f);
    tint->update(-2.f);
    EXPECT_EQ(node->getOpacity(), 240);
    EXPECT_EQ(node->getColor(), (Color3B{0, 240, 30}));
}

} // namespace

namespace {

TEST_F(IntervalActions, FadesAndVisibilityReverseToTheirOpposite) {
    // A fade in played backwards fades out from opaque, whatever the node showed.
    node->setOpacity(100);
    run(FadeIn::create(0.5f)->reverse());
    frames(1);
    EXPECT_GT(node->getOpacity(), 240);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    run(FadeOut::create(0.5f)->reverse());
    frames(31);
    EXPECT_EQ(node->getOpacity(), 255);
    // A fade towards a value from wherever the node is has no way back.
    EXPECT_EQ(FadeTo::create(0.5f, 55)->reverse(), nullptr);

    run(Sequence::create({Show::create()->reverse()}));
    frames(1);
    EXPECT_FALSE(node->isVisible());
    run(Hide::create()->reverse());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

} // namespace

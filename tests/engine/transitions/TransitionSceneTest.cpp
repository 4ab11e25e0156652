#include "TransitionFixture.h"

#include "engine/actions/MoveTo.h"
#include "engine/nodes/GridBase.h"
#include "engine/transitions/TransitionFades.h"
#include "engine/transitions/TransitionFlip.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionTiles.h"

#include <functional>

namespace {

using transitions_test::TransitionFixture;
using Strings = std::vector<std::string>;

// Frames of 1/60 s: the switch to the transition, then one tick per frame until the time
// is up (the picture at p = 1 drawn in that frame), then the switch to the new scene.
constexpr unsigned kSwitch = 1;
constexpr unsigned kSecond = 60;

TEST_F(TransitionFixture, LeavesTheNewSceneRunningAsAPlainReplaceWould) {
    engine::Scene* b = scene("B");
    engine::TransitionScene* t = engine::TransitionCrossFade::create(1.f, b);
    ASSERT_NE(t, nullptr);
    harness.director().replaceScene(t);
    events();

    harness.stepFrames(kSwitch);
    EXPECT_EQ(running(), t);
    // The order of a plain replace: the old scene leaves and is cleaned up, the new enters.
    EXPECT_EQ(events(), (Strings{"A exit", "A cleanup", "B enter"}));
    EXPECT_FLOAT_EQ(t->progress(), 0.f);

    harness.stepFrames(kSecond / 2);
    EXPECT_FLOAT_EQ(t->progress(), 0.5f);
    harness.stepFrames(kSecond / 2);
    EXPECT_TRUE(t->isFinished());
    EXPECT_EQ(running(), t) << "the last picture is the transition's";

    harness.stepFrames(1);
    EXPECT_EQ(running(), b);
    EXPECT_TRUE(events().empty()) << "B enters once and stays";
    harness.stepFrames(1);
    EXPECT_EQ(alive, 1) << "A went with the transition";
    EXPECT_EQ(harness.director().sceneCount(), 1u);
}

// A node moved by a two-second action in the new scene, after a plain replace or a
// transition of one second, and the frames run since.
float movedAfter(bool transition, unsigned frames) {
    salon::test::Harness h;
    h.runScene(engine::Scene::create());
    engine::Scene* b = engine::Scene::create();
    engine::Node* node = engine::Node::create();
    b->addChild(node);
    node->runAction(engine::MoveTo::create(2.f, {200.f, 0.f}));
    h.director().replaceScene(transition ? engine::TransitionCrossFade::create(1.f, b) : b);
    h.stepFrames(frames);
    EXPECT_EQ(h.runningScene(), b);
    return node->getPositionX();
}

TEST(Transition, TheNewSceneRunsDuringItAsAfterAPlainReplace) {
    constexpr unsigned kFrames = kSwitch + kSecond + 1 + 10;
    const float plain = movedAfter(false, kFrames);
    EXPECT_GT(plain, 0.f);
    EXPECT_FLOAT_EQ(movedAfter(true, kFrames), plain);
}

TEST_F(TransitionFixture, TouchesAndTheBackKeyReachNoSceneUntilItIsOver) {
    harness.director().replaceScene(engine::TransitionCrossFade::create(1.f, scene("B")));
    harness.stepFrames(kSwitch);
    events();
    harness.tap(100, 100);
    harness.back();
    harness.touchDown(200, 200); // held past the end of the transition
    EXPECT_TRUE(events().empty());

    harness.stepFrames(kSecond);
    harness.touchUp(200, 200);
    harness.tap(100, 100);
    harness.back();
    EXPECT_EQ(events(), (Strings{"B touch", "B back"}));
}

// Transitions that draw a scene through a grid effect leave neither scene with a grid.
struct Kind {
    const char* name;
    std::function<engine::TransitionScene*(engine::Scene*)> make;
};

class TransitionKinds : public TransitionFixture, public ::testing::WithParamInterface<Kind> {};

TEST_P(TransitionKinds, EndWithoutGridsAndWithNothingLeftOver) {
    engine::Scene* a = running();
    const engine::RefPtr<engine::Scene> keepA(a);
    engine::Scene* b = scene("B");
    harness.director().replaceScene(GetParam().make(b));
    harness.stepFrames(kSwitch + kSecond / 4);
    harness.stepFrames(kSecond / 2); // through the middle, where two-phase kinds switch
    harness.stepFrames(kSecond / 4 + 1);
    EXPECT_EQ(running(), b);
    EXPECT_EQ(a->getGrid(), nullptr);
    EXPECT_EQ(b->getGrid(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, TransitionKinds,
    ::testing::Values(Kind{"PageTurn",
                           [](engine::Scene* b) {
                               return engine::TransitionPageTurn::create(1.f, b);
                           }},
                      Kind{"SplitRows",
                           [](engine::Scene* b) {
                               return engine::TransitionSplit::create(
                                   1.f, b, engine::TransitionSplit::Strips::Rows);
                           }},
                      Kind{"ZoomFlipY",
                           [](engine::Scene* b) {
                               return engine::TransitionFlip::create(
                                   1.f, b, engine::TransitionFlip::Axis::Y, true);
                           }}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST_F(TransitionFixture, ATransitionStartedDuringAnotherTakesItFrozenAsItsOldScene) {
    engine::TransitionScene* first = engine::TransitionPageTurn::create(1.f, scene("B"));
    harness.director().replaceScene(first);
    harness.stepFrames(kSwitch + kSecond / 2);
    events();

    engine::Scene* c = scene("C");
    engine::TransitionScene* second = engine::TransitionCrossFade::create(1.f, c);
    EXPECT_EQ(second->getOutScene(), first);
    harness.director().replaceScene(second);
    harness.stepFrames(kSwitch);
    // B, which the first transition had started, leaves with it, as a replaced scene does.
    EXPECT_EQ(events(), (Strings{"B exit", "B cleanup", "C enter"}));
    EXPECT_FLOAT_EQ(first->progress(), 0.5f);
    harness.stepFrames(kSecond / 2);
    EXPECT_FLOAT_EQ(first->progress(), 0.5f) << "the first transition stands still";

    harness.stepFrames(kSecond / 2 + 1 + 1);
    EXPECT_EQ(running(), c);
    EXPECT_EQ(alive, 1) << "A and B are released with both transitions";
    EXPECT_TRUE(events().empty());
}

TEST_F(TransitionFixture, EndingTheDirectorMidwayReleasesBothScenes) {
    harness.director().replaceScene(engine::TransitionCrossFade::create(1.f, scene("B")));
    harness.stepFrames(kSwitch + 10);
    events();
    harness.director().end();
    EXPECT_EQ(events(), (Strings{"B exit", "B cleanup"}));
    harness.stepFrames(1);
    EXPECT_EQ(alive, 0);
}

TEST_F(TransitionFixture, NoTransitionToNoSceneOrToTheRunningOne) {
    EXPECT_EQ(engine::TransitionCrossFade::create(1.f, nullptr), nullptr);
    EXPECT_EQ(engine::TransitionCrossFade::create(1.f, running()), nullptr);
    EXPECT_EQ(harness.warnings().size(), 2u);
}

TEST_F(TransitionFixture, AZeroOrBrokenDurationEndsAtTheFirstTick) {
    for (const float duration : {0.f, -3.f, std::nanf("")}) {
        engine::Scene* b = scene("B");
        harness.director().replaceScene(engine::TransitionCrossFade::create(duration, b));
        harness.stepFrames(kSwitch + 1 + 1);
        EXPECT_EQ(running(), b) << duration;
    }
}

} // namespace

/*
 * Checks that QelNavigation turns a transition number into the matching engine transition and then
 * leaves the requested scene running. The name table is indexed by that number, so its order is
 * part of what is tested; it runs alphabetically from 0 to 33. Tests present a scene, advance
 * frames and look at the scene the application reports, which is the transition while it plays and
 * the target afterwards. Bad numbers, a null scene and a first presentation are covered
 * separately.
 */
#include "app/AppFixture.h"
#include "engine/transitions/TransitionScene.h"
#include "toolkit/QelNavigation.h"
#include "toolkit/QelTransition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using salon::test::AppFixture;

// The engine transition each number names, as callers count them.
constexpr const char* kByNumber[34] = {"TransitionCrossFade",
                                       "TransitionFade",
                                       "TransitionFadeBL",
                                       "TransitionFadeDown",
                                       "TransitionFadeTR",
                                       "TransitionFadeUp",
                                       "TransitionFlipAngular",
                                       "TransitionFlipX",
                                       "TransitionFlipY",
                                       "TransitionJumpZoom",
                                       "TransitionMoveInB",
                                       "TransitionMoveInL",
                                       "TransitionMoveInR",
                                       "TransitionMoveInT",
                                       "TransitionPageTurn",
                                       "TransitionProgress",
                                       "TransitionProgressHorizontal",
                                       "TransitionProgressInOut",
                                       "TransitionProgressOutIn",
                                       "TransitionProgressRadialCCW",
                                       "TransitionProgressRadialCW",
                                       "TransitionProgressVertical",
                                       "TransitionRotoZoom",
                                       "TransitionShrinkGrow",
                                       "TransitionSlideInB",
                                       "TransitionSlideInL",
                                       "TransitionSlideInR",
                                       "TransitionSlideInT",
                                       "TransitionSplitCols",
                                       "TransitionSplitRows",
                                       "TransitionTurnOffTiles",
                                       "TransitionZoomFlipAngular",
                                       "TransitionZoomFlipX",
                                       "TransitionZoomFlipY"};

TEST(QelNavigationTransition, EachNumberRunsItsTransitionThenTheScene) {
    AppFixture app;
    // Presented without a transition, so that number 0 already has a scene to leave. After that,
    // each round leaves the scene shown by the round before.
    QelNavigation::presentView(engine::Scene::create());
    app.frames(1);
    for (int n = 0; n <= 33; ++n) {
        engine::Scene* next = engine::Scene::create();
        QelNavigation::presentView(next, n, 0.5f);
        app.frames(1);
        auto* transition = dynamic_cast<engine::TransitionScene*>(app.scene());
        // Stops before the null pointer would be dereferenced, and names the number that failed.
        ASSERT_NE(transition, nullptr) << n;
        EXPECT_STREQ(transition->typeName(), kByNumber[n]) << n;
        EXPECT_EQ(transition->getInScene(), next);
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
        // A transition of 0.5 s takes 30 frames at 60 per second; one more lets the target scene
        // take over. The transition pointer is not used after this, since that scene has been
        // replaced.
        app.frames(30 + 1);
        EXPECT_EQ(app.scene(), next) << n;
    }
    // Ties the last named constant to the last index of the table.
    EXPECT_EQ(QelTransitionZoomFlipY, 33);
}

TEST(QelNavigationTransition, NumbersOutsideTheListAndNoSceneDoNothing) {
    AppFixture app;
    engine::Scene* first = engine::Scene::create();
    QelNavigation::presentView(first);
    app.frames(1);
    // 34 is the first number past the table, and -1 lies just before it.
    for (const int n : {34, 100, -1}) {
        QelNavigation::presentView(engine::Scene::create(), n, 1.f);
        app.frames(2);
        EXPECT_EQ(app.scene(), first) << n;
    }
    // Number and duration are valid in these two calls, so only the scene can be the reason that
    // nothing happens: one is null, the other is already running.
    QelNavigation::presentView(nullptr, QelTransitionCrossFade, 1.f);
    QelNavigation::presentView(first, QelTransitionCrossFade, 1.f);
    app.frames(2);
    EXPECT_EQ(app.scene(), first);
}

TEST(QelNavigationTransition, AsTheFirstSceneItComesInFromNothing) {
    AppFixture app;
    engine::Scene* first = engine::Scene::create();
    QelNavigation::presentView(first, QelTransitionFade, 0.25f);
    // Read without running a frame: with no scene before it, the transition is current at once.
    auto* transition = dynamic_cast<engine::TransitionScene*>(app.scene());
    ASSERT_NE(transition, nullptr);
    // Nothing was on screen, so the transition has no scene to leave and must cope with a null
    // one.
    EXPECT_EQ(transition->getOutScene(), nullptr);
    // 0.25 s is 15 frames, so 17 are enough to get past the end.
    app.frames(16 + 1);
    EXPECT_EQ(app.scene(), first);
}

} // namespace

/*
 * Teaches a route map which picture or back key leads from one screen to another, then asks for
 * the first step towards a target. Later calls change or remove ways, and the answers must follow
 * at once.
 */
#include "platform/headless/SceneRoutes.h"

#include <gtest/gtest.h>

namespace engine::headless {
namespace {

TEST(SceneRoutes, TheFirstStepOfAShortestKnownWay) {
    SceneRoutes r;
    r.learn("Title", "girl.png", "Select");
    r.learn("Select", "icon1.png", "MakeOver");
    r.learn("Select", "icon2.png", "MakeUp");
    r.learn("MakeOver", SceneRoutes::kBack, "Select");
    r.learn("Select", SceneRoutes::kBack, "Title");
    EXPECT_EQ(r.firstStep("Title", "MakeUp"), "girl.png");
    // The way is back to Select, then icon2.png to MakeUp, and only its first step is returned.
    EXPECT_EQ(r.firstStep("MakeOver", "MakeUp"), SceneRoutes::kBack);
    EXPECT_EQ(r.firstStep("MakeOver", "Title"), SceneRoutes::kBack);
    EXPECT_EQ(r.firstStep("Select", "MakeOver"), "icon1.png");
    EXPECT_FALSE(r.firstStep("MakeUp", "Title")) << "no way out of MakeUp is known";
    EXPECT_FALSE(r.firstStep("Title", "Title"));
    EXPECT_FALSE(r.firstStep("Title", "Nowhere"));
    EXPECT_EQ(r.screens().size(), 4u);

    // A way that now leads elsewhere is learnt again; one that led nowhere is forgotten.
    r.learn("Select", "icon1.png", "MakeUp");
    EXPECT_EQ(r.leadsTo("Select", "icon1.png"), "MakeUp");
    // icon1.png was the only way into MakeOver, so relearning it leaves that screen out of reach.
    EXPECT_FALSE(r.firstStep("Title", "MakeOver"));
    r.forget("Title", "girl.png");
    EXPECT_FALSE(r.firstStep("Title", "MakeUp"));
    r.learn("Title", "stay.png", "Title");
    EXPECT_FALSE(r.leadsTo("Title", "stay.png")) << "a tap that stays is no way";
}

} // namespace
} // namespace engine::headless

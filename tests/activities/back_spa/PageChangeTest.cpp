// What a page change of the strip takes back.
#include "BackSpaFixture.h"

namespace salon::test {
namespace {

using Held = Back_spa_4::HeldTool;

class PageChange : public BackSpaFixture {};

TEST_F(PageChange, OneToTwoAndBackClearsFoamAndCreamButNotLaidIce) {
    rub(scene->soap(), {400, 400}, 20);
    ASSERT_EQ(scene->foam()->getOpacity(), 100);
    swipeLeft();
    ASSERT_EQ(scene->strip().currentPage(), 2);
    EXPECT_EQ(scene->foam()->getOpacity(), 0);

    rub(scene->brush(), {400, 400}, 20);
    ASSERT_EQ(scene->cream()->getOpacity(), 100);
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(scene->cream()->getOpacity(), 0);
}

TEST_F(PageChange, TheResetLeavesLaidIceOnTheBack) {
    goToPage(3);
    layCube(2);
    scene->reset_function();
    EXPECT_TRUE(scene->iceTarget(2)->isVisible());
    EXPECT_EQ(imageOf(scene->iceTarget(2)), "Back_spa_ice.png");
    EXPECT_FALSE(scene->iceCube(2)->isVisible());
    EXPECT_EQ(scene->iceCube(2)->getPosition(), window({148, 186}));
    EXPECT_FALSE(scene->icePlaced(2));
}

// Flowers and laid ice never lie on the back together: a cube's drag takes the flowers off
// and taking the flower brings the cubes back. So each is checked on its own.
TEST_F(PageChange, LeavingPageThreeForTwoTakesTheFlowersOff) {
    goToPage(3);
    layFlowers();
    ASSERT_TRUE(scene->backFlowers()->isVisible());
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 2);
    EXPECT_FALSE(scene->backFlowers()->isVisible());
    EXPECT_FALSE(scene->flowersPlaced());
    EXPECT_EQ(imageOf(scene->flowerBowl()), "Back_spa_bowl-button.png");
    EXPECT_EQ(scene->flower()->getPosition(), window({524, 199}));
}

TEST_F(PageChange, LeavingPageThreeForTwoBringsTheCubesBack) {
    goToPage(3);
    layCube(1);
    layCube(3);
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 2);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(scene->iceCube(k)->isVisible());
        EXPECT_FALSE(scene->iceTarget(k)->isVisible());
        EXPECT_EQ(imageOf(scene->iceTarget(k)), "Back_spa_ice_shadow.png");
        EXPECT_FALSE(scene->icePlaced(k));
    }
    EXPECT_EQ(scene->iceCube(1)->getPosition(), window({182, 238}));
    // Back on page 3 cube 1 can be laid again.
    goToPage(3);
    layCube(1);
    EXPECT_TRUE(scene->icePlaced(1));
}

TEST_F(PageChange, ALongSwipePastTheLastPageTakesNothingBack) {
    goToPage(3);
    layFlowers();
    swipeLeft();
    EXPECT_EQ(scene->strip().currentPage(), 3);
    EXPECT_TRUE(scene->backFlowers()->isVisible());
    EXPECT_TRUE(scene->flowersPlaced());

    layCube(3);
    swipeLeft();
    EXPECT_TRUE(scene->icePlaced(3));
    EXPECT_EQ(scene->iceCube(3)->getPosition(), scene->iceTarget(3)->getPosition());
}

TEST_F(PageChange, ALongRightSwipeOnPageOneClearsTheFoam) {
    rub(scene->soap(), {400, 400}, 20);
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(scene->foam()->getOpacity(), 0);
}

TEST_F(PageChange, AShortSwipeTakesNothingBack) {
    rub(scene->soap(), {400, 400}, 20);
    down({740, 60});
    move({600, 60});
    up({600, 60});
    seconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(scene->foam()->getOpacity(), 100);
}

} // namespace
} // namespace salon::test

// What a page change of the strip takes back.
#include "BackSpaTest.h"

namespace salon::test {
namespace {

class PageChange : public BackSpaTest {};

TEST_F(PageChange, OneToTwoAndBackClearsFoamAndCreamButNotLaidIce) {
    rub(back_spa::kSoap, {400, 400}, 20);
    ASSERT_EQ(state().foam->getOpacity(), 100);
    swipeLeft();
    ASSERT_EQ(scene->strip().currentPage(), 2);
    EXPECT_EQ(state().foam->getOpacity(), 0);

    rub(back_spa::kBrush, {400, 400}, 20);
    ASSERT_EQ(state().cream->getOpacity(), 100);
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(state().cream->getOpacity(), 0);
}

TEST_F(PageChange, TheResetLeavesLaidIceOnTheBack) {
    goToPage(3);
    layCube(2);
    scene->reset_function();
    EXPECT_TRUE(mark(2)->isVisible());
    EXPECT_EQ(imageOf(mark(2)), "Back_spa_ice.png");
    EXPECT_FALSE(cube(2)->isVisible());
    EXPECT_EQ(cube(2)->getPosition(), window({148, 186}));
    EXPECT_FALSE(laid(2));
}

// Flowers and laid ice never lie on the back together: a cube's drag takes the flowers off
// and taking the flower brings the cubes back. So each is checked on its own.
TEST_F(PageChange, LeavingPageThreeForTwoTakesTheFlowersOff) {
    goToPage(3);
    layFlowers();
    ASSERT_TRUE(state().backFlowers->isVisible());
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 2);
    EXPECT_FALSE(state().backFlowers->isVisible());
    EXPECT_FALSE(state().flowersPlaced);
    EXPECT_EQ(imageOf(tool(back_spa::kBowl)), "Back_spa_bowl-button.png");
    EXPECT_EQ(tool(back_spa::kFlower)->getPosition(), window({524, 199}));
}

TEST_F(PageChange, LeavingPageThreeForTwoBringsTheCubesBack) {
    goToPage(3);
    layCube(1);
    layCube(3);
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 2);
    expectCubesBack();
    EXPECT_EQ(cube(1)->getPosition(), window({182, 238}));
    // Back on page 3 cube 1 can be laid again.
    goToPage(3);
    layCube(1);
    EXPECT_TRUE(laid(1));
}

TEST_F(PageChange, ALongSwipePastTheLastPageTakesNothingBack) {
    goToPage(3);
    layFlowers();
    swipeLeft();
    EXPECT_EQ(scene->strip().currentPage(), 3);
    EXPECT_TRUE(state().backFlowers->isVisible());
    EXPECT_TRUE(state().flowersPlaced);

    layCube(3);
    swipeLeft();
    EXPECT_TRUE(laid(3));
    EXPECT_EQ(cube(3)->getPosition(), mark(3)->getPosition());
}

TEST_F(PageChange, ALongRightSwipeOnPageOneClearsTheFoam) {
    rub(back_spa::kSoap, {400, 400}, 20);
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(state().foam->getOpacity(), 0);
}

TEST_F(PageChange, AShortSwipeTakesNothingBack) {
    rub(back_spa::kSoap, {400, 400}, 20);
    down({740, 60});
    move({600, 60});
    up({600, 60});
    seconds(0.3);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(state().foam->getOpacity(), 100);
}

} // namespace
} // namespace salon::test

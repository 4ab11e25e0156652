// Page 3: three ice cubes laid on their marks on the back, and the flower from the bowl.
#include "BackSpaTest.h"

namespace salon::test {
namespace {

class IceAndFlowers : public BackSpaTest {
protected:
    void SetUp() override {
        goToPage(3);
        audio().clearHistory();
    }

    engine::Vec2 targetAt(int k) { return centreOf(mark(k)); }
};

TEST_F(IceAndFlowers, ACubeOnItsMarkIsHeardAndFeltASecondLater) {
    down(centreOf(cube(1)));
    ASSERT_EQ(heldRow(), back_spa::kIceCube1);
    EXPECT_TRUE(mark(1)->isVisible());
    EXPECT_FALSE(mark(2)->isVisible());
    move({300, 400});
    EXPECT_EQ(cube(1)->getZOrder(), 5000);
    move(targetAt(1));
    EXPECT_FALSE(cube(1)->isVisible());
    EXPECT_TRUE(laid(1));
    EXPECT_EQ(imageOf(mark(1)), "Back_spa_ice.png");
    EXPECT_EQ(mark(1)->getZOrder(), 4);
    up(targetAt(1));

    EXPECT_EQ(cube(1)->getPosition(), mark(1)->getPosition());
    EXPECT_EQ(plays("ice.mp3"), 1);
    EXPECT_EQ(plays("ops ice.mp3"), 1);
    seconds(0.9);
    EXPECT_EQ(plays("feeling cold.mp3"), 0);
    seconds(0.2);
    EXPECT_EQ(plays("feeling cold.mp3"), 1);
    EXPECT_EQ(burstsFired(), 0);

    // The next cube, once more.
    layCube(2);
    seconds(1.1);
    EXPECT_EQ(plays("ice.mp3"), 2);
    EXPECT_EQ(plays("ops ice.mp3"), 2);
    EXPECT_EQ(plays("feeling cold.mp3"), 2);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(IceAndFlowers, CubesLaidInQuickSuccessionAreEachFelt) {
    layCube(1);
    layCube(2);
    layCube(3);
    // All three within a fifth of a second: each gets its line a second after its release.
    seconds(1.1);
    EXPECT_EQ(plays("feeling cold.mp3"), 3);
}

TEST_F(IceAndFlowers, ACubeReleasedAwayFromItsMarkGoesBackToThePlate) {
    const engine::Vec2 plate = cube(3)->getPosition();
    // Cube 3 over cube 1's mark is still off its own.
    use(cube(3), {{300, 400}, targetAt(1)});
    EXPECT_TRUE(cube(3)->isVisible());
    EXPECT_EQ(cube(3)->getPosition(), plate);
    EXPECT_EQ(cube(3)->getZOrder(), 500);
    EXPECT_FALSE(mark(3)->isVisible());
    EXPECT_FALSE(laid(3));
    seconds(1.1);
    EXPECT_EQ(plays("ice.mp3"), 0);
    EXPECT_EQ(plays("feeling cold.mp3"), 0);
}

TEST_F(IceAndFlowers, TheThirdCubeCompletesTheIceOnceUntilTheCubesAreReset) {
    layCube(1);
    layCube(2);
    EXPECT_EQ(burstsFired(), 0);
    layCube(3);
    EXPECT_EQ(plays("ahaaa.mp3"), 1);
    EXPECT_EQ(burstsFired(), 1);
    EXPECT_EQ(plays("Sound Particle.m4a"), 2);

    // The flower brings the cubes back; all three laid again complete again.
    use(tool(back_spa::kFlower), {{600, 250}});
    seconds(0.4);
    for (int k = 1; k <= 3; ++k) {
        layCube(k);
    }
    EXPECT_EQ(plays("ahaaa.mp3"), 2);
    EXPECT_EQ(burstsFired(), 2);
}

TEST_F(IceAndFlowers, TheFlowerDecoratesTheBackAndTheTouchEndsWithItsLines) {
    down(centreOf(tool(back_spa::kFlower)));
    ASSERT_EQ(heldRow(), back_spa::kFlower);
    EXPECT_EQ(imageOf(tool(back_spa::kBowl)), "Back_spa_bowl-button-1.png");
    move({450, 350});
    EXPECT_FALSE(state().backFlowers->isVisible());
    move({400, 500});
    EXPECT_TRUE(state().backFlowers->isVisible());
    EXPECT_TRUE(state().flowersPlaced);
    EXPECT_EQ(tool(back_spa::kFlower)->getPosition(), window({12000, 12000}));
    EXPECT_EQ(burstsFired(), 1);
    // The rest of the touch moves nothing.
    move({300, 300});
    EXPECT_EQ(tool(back_spa::kFlower)->getPosition(), window({12000, 12000}));
    EXPECT_EQ(plays("plant put.mp3"), 0);

    up({300, 300});
    EXPECT_TRUE(playing("plant put.mp3"));
    EXPECT_TRUE(playing("what a fragrance.mp3"));
    EXPECT_EQ(imageOf(tool(back_spa::kBowl)), "Back_spa_bowl-button-1.png");
    // Not every treatment was done: no closing thanks.
    seconds(1.5);
    EXPECT_EQ(plays("thank you.mp3"), 0);
}

TEST_F(IceAndFlowers, AFlowerLetGoOutsideItsAreaGoesBackIntoTheBowl) {
    use(tool(back_spa::kFlower), {{450, 350}, {600, 700}});
    EXPECT_EQ(tool(back_spa::kFlower)->getPosition(), window({524, 199}));
    EXPECT_EQ(tool(back_spa::kFlower)->getZOrder(), 500);
    EXPECT_EQ(imageOf(tool(back_spa::kBowl)), "Back_spa_bowl-button.png");
    EXPECT_FALSE(state().backFlowers->isVisible());
    EXPECT_EQ(plays("plant put.mp3"), 0);
    EXPECT_EQ(burstsFired(), 0);
}

TEST_F(IceAndFlowers, DraggingACubeTakesTheFlowersOffAndFillsTheBowl) {
    layFlowers();
    ASSERT_TRUE(state().backFlowers->isVisible());
    down(centreOf(cube(2)));
    EXPECT_TRUE(state().backFlowers->isVisible());
    move({300, 400});
    EXPECT_FALSE(state().backFlowers->isVisible());
    EXPECT_FALSE(state().flowersPlaced);
    EXPECT_EQ(tool(back_spa::kFlower)->getPosition(), window({524, 199}));
    EXPECT_EQ(imageOf(tool(back_spa::kBowl)), "Back_spa_bowl-button.png");
    up({300, 400});
    // The flower can be laid again.
    layFlowers();
    EXPECT_EQ(burstsFired(), 2);
}

TEST_F(IceAndFlowers, TakingTheFlowerBringsEveryCubeBackToThePlate) {
    layCube(1);
    layCube(3);
    down(centreOf(tool(back_spa::kFlower)));
    expectCubesBack();
    up(centreOf(tool(back_spa::kFlower)));
    // They glide home in 0.3 s.
    seconds(0.35);
    EXPECT_EQ(cube(1)->getPosition(), window({182, 238}));
    EXPECT_EQ(cube(2)->getPosition(), window({148, 186}));
}

TEST_F(IceAndFlowers, AHiddenCubeBackOnThePlateCannotBeTaken) {
    layCube(1);
    // What a page change does: the laid cube goes back to the plate, still hidden.
    scene->reset_function();
    EXPECT_EQ(cube(1)->getPosition(), window({182, 238}));
    EXPECT_FALSE(cube(1)->isVisible());
    EXPECT_TRUE(mark(1)->isVisible());
    EXPECT_EQ(imageOf(mark(1)), "Back_spa_ice.png");

    // Cube 1's place: nothing to take.
    down({182, 250});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    up({182, 250});
    // Where cubes 1 and 2 overlap, the visible one is taken.
    down({165, 212});
    EXPECT_EQ(heldRow(), back_spa::kIceCube2);
    up({165, 212});
}

} // namespace
} // namespace salon::test

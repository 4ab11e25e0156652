// Page 3: three ice cubes laid on their marks on the back, and the flower from the bowl.
#include "BackSpaFixture.h"

namespace salon::test {
namespace {

using Held = Back_spa_4::HeldTool;

class IceAndFlowers : public BackSpaFixture {
protected:
    void SetUp() override {
        BackSpaFixture::SetUp();
        goToPage(3);
        audio().clearHistory();
    }

    engine::Vec2 targetAt(int k) const { return centreOf(scene->iceTarget(k)); }
};

TEST_F(IceAndFlowers, ACubeOnItsMarkIsHeardAndFeltASecondLater) {
    down(centreOf(scene->iceCube(1)));
    ASSERT_EQ(scene->heldTool(), Held::IceCube1);
    EXPECT_TRUE(scene->iceTarget(1)->isVisible());
    EXPECT_FALSE(scene->iceTarget(2)->isVisible());
    move({300, 400});
    EXPECT_EQ(scene->iceCube(1)->getZOrder(), 5000);
    move(targetAt(1));
    EXPECT_FALSE(scene->iceCube(1)->isVisible());
    EXPECT_TRUE(scene->icePlaced(1));
    EXPECT_EQ(imageOf(scene->iceTarget(1)), "Back_spa_ice.png");
    EXPECT_EQ(scene->iceTarget(1)->getZOrder(), 4);
    up(targetAt(1));

    EXPECT_EQ(scene->iceCube(1)->getPosition(), scene->iceTarget(1)->getPosition());
    EXPECT_EQ(plays("ice.mp3"), 1);
    EXPECT_EQ(plays("ops ice.mp3"), 1);
    seconds(0.9);
    EXPECT_EQ(plays("feeling cold.mp3"), 0);
    seconds(0.2);
    EXPECT_EQ(plays("feeling cold.mp3"), 1);
    EXPECT_EQ(bursts(), 0);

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
    const engine::Vec2 plate = scene->iceCube(3)->getPosition();
    // Cube 3 over cube 1's mark is still off its own.
    use(scene->iceCube(3), {{300, 400}, targetAt(1)});
    EXPECT_TRUE(scene->iceCube(3)->isVisible());
    EXPECT_EQ(scene->iceCube(3)->getPosition(), plate);
    EXPECT_EQ(scene->iceCube(3)->getZOrder(), 500);
    EXPECT_FALSE(scene->iceTarget(3)->isVisible());
    EXPECT_FALSE(scene->icePlaced(3));
    seconds(1.1);
    EXPECT_EQ(plays("ice.mp3"), 0);
    EXPECT_EQ(plays("feeling cold.mp3"), 0);
}

TEST_F(IceAndFlowers, TheThirdCubeCompletesTheIceOnceUntilTheCubesAreReset) {
    layCube(1);
    layCube(2);
    EXPECT_EQ(bursts(), 0);
    layCube(3);
    EXPECT_EQ(plays("ahaaa.mp3"), 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("Sound Particle.m4a"), 2);

    // The flower brings the cubes back; all three laid again complete again.
    use(scene->flower(), {{600, 250}});
    seconds(0.4);
    for (int k = 1; k <= 3; ++k) {
        layCube(k);
    }
    EXPECT_EQ(plays("ahaaa.mp3"), 2);
    EXPECT_EQ(bursts(), 2);
}

TEST_F(IceAndFlowers, TheFlowerDecoratesTheBackAndTheTouchEndsWithItsLines) {
    down(centreOf(scene->flower()));
    ASSERT_EQ(scene->heldTool(), Held::Flower);
    EXPECT_EQ(imageOf(scene->flowerBowl()), "Back_spa_bowl-button-1.png");
    move({450, 350});
    EXPECT_FALSE(scene->backFlowers()->isVisible());
    move({400, 500});
    EXPECT_TRUE(scene->backFlowers()->isVisible());
    EXPECT_TRUE(scene->flowersPlaced());
    EXPECT_EQ(scene->heldTool(), Held::None);
    EXPECT_EQ(scene->flower()->getPosition(), window({12000, 12000}));
    EXPECT_EQ(bursts(), 1);
    // The rest of the touch moves nothing.
    move({300, 300});
    EXPECT_EQ(scene->flower()->getPosition(), window({12000, 12000}));
    EXPECT_EQ(plays("plant put.mp3"), 0);

    up({300, 300});
    EXPECT_TRUE(playing("plant put.mp3"));
    EXPECT_TRUE(playing("what a fragrance.mp3"));
    EXPECT_EQ(imageOf(scene->flowerBowl()), "Back_spa_bowl-button-1.png");
    // Not every treatment was done: no closing thanks.
    seconds(1.5);
    EXPECT_EQ(plays("thank you.mp3"), 0);
}

TEST_F(IceAndFlowers, AFlowerLetGoOutsideItsAreaGoesBackIntoTheBowl) {
    use(scene->flower(), {{450, 350}, {600, 700}});
    EXPECT_EQ(scene->flower()->getPosition(), window({524, 199}));
    EXPECT_EQ(scene->flower()->getZOrder(), 500);
    EXPECT_EQ(imageOf(scene->flowerBowl()), "Back_spa_bowl-button.png");
    EXPECT_FALSE(scene->backFlowers()->isVisible());
    EXPECT_EQ(plays("plant put.mp3"), 0);
    EXPECT_EQ(bursts(), 0);
}

TEST_F(IceAndFlowers, DraggingACubeTakesTheFlowersOffAndFillsTheBowl) {
    layFlowers();
    ASSERT_TRUE(scene->backFlowers()->isVisible());
    down(centreOf(scene->iceCube(2)));
    EXPECT_TRUE(scene->backFlowers()->isVisible());
    move({300, 400});
    EXPECT_FALSE(scene->backFlowers()->isVisible());
    EXPECT_FALSE(scene->flowersPlaced());
    EXPECT_EQ(scene->flower()->getPosition(), window({524, 199}));
    EXPECT_EQ(imageOf(scene->flowerBowl()), "Back_spa_bowl-button.png");
    up({300, 400});
    // The flower can be laid again.
    layFlowers();
    EXPECT_EQ(bursts(), 2);
}

TEST_F(IceAndFlowers, TakingTheFlowerBringsEveryCubeBackToThePlate) {
    layCube(1);
    layCube(3);
    down(centreOf(scene->flower()));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(scene->iceCube(k)->isVisible());
        EXPECT_FALSE(scene->iceTarget(k)->isVisible());
        EXPECT_EQ(imageOf(scene->iceTarget(k)), "Back_spa_ice_shadow.png");
        EXPECT_FALSE(scene->icePlaced(k));
    }
    up(centreOf(scene->flower()));
    // They glide home in 0.3 s.
    seconds(0.35);
    EXPECT_EQ(scene->iceCube(1)->getPosition(), window({182, 238}));
    EXPECT_EQ(scene->iceCube(2)->getPosition(), window({148, 186}));
}

TEST_F(IceAndFlowers, AHiddenCubeBackOnThePlateCannotBeTaken) {
    layCube(1);
    // What a page change does: the laid cube goes back to the plate, still hidden.
    scene->reset_function();
    EXPECT_EQ(scene->iceCube(1)->getPosition(), window({182, 238}));
    EXPECT_FALSE(scene->iceCube(1)->isVisible());
    EXPECT_TRUE(scene->iceTarget(1)->isVisible());
    EXPECT_EQ(imageOf(scene->iceTarget(1)), "Back_spa_ice.png");

    // Cube 1's place: nothing to take.
    down({182, 250});
    EXPECT_EQ(scene->heldTool(), Held::None);
    up({182, 250});
    // Where cubes 1 and 2 overlap, the visible one is taken.
    down({165, 212});
    EXPECT_EQ(scene->heldTool(), Held::IceCube2);
    up({165, 212});
}

} // namespace
} // namespace salon::test

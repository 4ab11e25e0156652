// The back spa as it opens, and the visit as a whole: every treatment, then the closing line.
#include "BackSpaFixture.h"

namespace salon::test {
namespace {

class BackSpa : public BackSpaFixture {};

TEST_F(BackSpa, OpensWithTheGirlAndNothingOnHerBack) {
    EXPECT_EQ(imageOf(scene->character()), "Back_spa_character-1.png");
    EXPECT_TRUE(logged("character_no 1"));
    EXPECT_EQ(scene->foam()->getOpacity(), 0);
    EXPECT_EQ(scene->cream()->getOpacity(), 0);
    EXPECT_FALSE(scene->backFlowers()->isVisible());
    for (int k = 1; k <= Back_spa_4::kCubes; ++k) {
        EXPECT_FALSE(scene->iceTarget(k)->isVisible());
        EXPECT_TRUE(scene->iceCube(k)->isVisible());
    }
    // The oil waits out of sight until the bottle pours it.
    EXPECT_GT(scene->oilStream()->getPositionX(), window({768, 0}).x);
    EXPECT_EQ(scene->oilStream()->getZOrder(), 100);
    // Page tools live on their pages; the flowers lie below the burst.
    EXPECT_EQ(scene->soap()->getParent(), scene->strip().page(1));
    EXPECT_EQ(scene->towel()->getParent(), scene->strip().page(2));
    EXPECT_EQ(scene->flower()->getParent(), scene->strip().page(3));
    EXPECT_EQ(scene->backFlowers()->getZOrder(), 500);
    EXPECT_LT(scene->backFlowers()->getZOrder(), scene->info().burstZOrder);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(BackSpa, EveryTreatmentDoneThenTheFlowersBringTheClosingThanksOnce) {
    // Page 1: scrub, then steam inside the steaming area.
    rub(scene->soap(), {400, 400}, 5);
    rub(scene->steamer(), {400, 400}, 5);
    // Page 2: brush, then towel.
    goToPage(2);
    rub(scene->brush(), {400, 400}, 5);
    rub(scene->towel(), {400, 400}, 5);
    // Page 3: a cube, then the flowers.
    goToPage(3);
    layCube(1);
    EXPECT_TRUE(scene->used().ice);
    EXPECT_FALSE(scene->used().flowers);
    EXPECT_FALSE(scene->used().all());

    layFlowers();
    ASSERT_TRUE(scene->used().all());
    EXPECT_EQ(plays("plant put.mp3"), 1);
    EXPECT_EQ(plays("what a fragrance.mp3"), 1);
    seconds(0.9);
    EXPECT_EQ(plays("thank you.mp3"), 0);
    seconds(0.2);
    EXPECT_EQ(plays("thank you.mp3"), 1);

    // Flowers laid again: their lines again, the thanks not.
    layCube(2);
    layFlowers();
    seconds(1.5);
    EXPECT_EQ(plays("plant put.mp3"), 2);
    EXPECT_EQ(plays("thank you.mp3"), 1);
}

TEST_F(BackSpa, ToolsUsedOutsideTheirAreasDoNotCount) {
    rub(scene->soap(), {700, 900}, 5);
    rub(scene->steamer(), {700, 900}, 5);
    goToPage(2);
    rub(scene->brush(), {700, 900}, 5);
    rub(scene->towel(), {700, 900}, 5);
    const Back_spa_4::UsedMarks& used = scene->used();
    EXPECT_FALSE(used.soap || used.steamer || used.brush || used.towel);
}

class BackSpaThirdGirl : public BackSpaFixture {
protected:
    BackSpaThirdGirl() : BackSpaFixture({768.f, 1024.f}, 3) {}
};

TEST_F(BackSpaThirdGirl, ShowsTheChosenGirl) {
    EXPECT_EQ(imageOf(scene->character()), "Back_spa_character-3.png");
    EXPECT_TRUE(logged("character_no 3"));
}

} // namespace
} // namespace salon::test

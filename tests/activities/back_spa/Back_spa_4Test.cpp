// The back spa as it opens, and the visit as a whole: every treatment, then the closing line.
#include "BackSpaTest.h"

namespace salon::test {
namespace {

class BackSpa : public BackSpaTest {};

TEST_F(BackSpa, OpensWithTheGirlAndNothingOnHerBack) {
    EXPECT_EQ(imageOf(state().character), "Back_spa_character-1.png");
    EXPECT_TRUE(logged("character_no 1"));
    EXPECT_EQ(state().foam->getOpacity(), 0);
    EXPECT_EQ(state().cream->getOpacity(), 0);
    EXPECT_FALSE(state().backFlowers->isVisible());
    for (int k = 1; k <= back_spa::kCubes; ++k) {
        EXPECT_FALSE(mark(k)->isVisible());
        EXPECT_TRUE(cube(k)->isVisible());
    }
    // The oil waits out of sight until the bottle pours it.
    EXPECT_GT(state().oilStream->getPositionX(), window({768, 0}).x);
    EXPECT_EQ(state().oilStream->getZOrder(), 100);
    // Page tools live on their pages; the flowers lie below the burst.
    EXPECT_EQ(tool(back_spa::kSoap)->getParent(), scene->strip().page(1));
    EXPECT_EQ(tool(back_spa::kTowel)->getParent(), scene->strip().page(2));
    EXPECT_EQ(tool(back_spa::kFlower)->getParent(), scene->strip().page(3));
    EXPECT_EQ(state().backFlowers->getZOrder(), 500);
    EXPECT_LT(state().backFlowers->getZOrder(), scene->info().burstZOrder);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(BackSpa, EveryTreatmentDoneThenTheFlowersBringTheClosingThanksOnce) {
    // Page 1: scrub, then steam inside the steaming area.
    rub(back_spa::kSoap, {400, 400}, 5);
    rub(back_spa::kSteamer, {400, 400}, 5);
    // Page 2: brush, then towel.
    goToPage(2);
    rub(back_spa::kBrush, {400, 400}, 5);
    rub(back_spa::kTowel, {400, 400}, 5);
    // Page 3: a cube, then the flowers.
    goToPage(3);
    layCube(1);
    EXPECT_TRUE(state().used.ice);
    EXPECT_FALSE(state().used.flowers);
    EXPECT_FALSE(state().used.all());

    layFlowers();
    ASSERT_TRUE(state().used.all());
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
    rub(back_spa::kSoap, {700, 900}, 5);
    rub(back_spa::kSteamer, {700, 900}, 5);
    goToPage(2);
    rub(back_spa::kBrush, {700, 900}, 5);
    rub(back_spa::kTowel, {700, 900}, 5);
    const back_spa::UsedMarks& used = state().used;
    EXPECT_FALSE(used.soap || used.steamer || used.brush || used.towel);
}

class BackSpaThirdGirl : public BackSpaTest {
protected:
    BackSpaThirdGirl()
        : BackSpaTest({768.f, 1024.f}, [] {
              character_no = 3;
              return Back_spa_4::scene();
          }) {}
};

TEST_F(BackSpaThirdGirl, ShowsTheChosenGirl) {
    EXPECT_EQ(imageOf(state().character), "Back_spa_character-3.png");
    EXPECT_TRUE(logged("character_no 3"));
}

} // namespace
} // namespace salon::test

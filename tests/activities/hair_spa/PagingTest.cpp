// Swiping between the stages: what each page change resets, the shower hit zone's
// travels, and the strip's log lines.
#include "HairSpaTest.h"

namespace salon::test {
namespace {

using namespace hair_spa;

class HairSpaPaging : public HairSpaTest {};

// A leftward swipe on page 1 of `distance` design points.
struct FirstSwipe {
    float distance;
    int page;
    bool dirtShown;
};

class FirstPageSwipe : public HairSpaPaging, public ::testing::WithParamInterface<FirstSwipe> {};

TEST_P(FirstPageSwipe, TheDirtGoesOnlyWithThePage) {
    const FirstSwipe& c = GetParam();
    swipe(700, 700 - c.distance);
    EXPECT_EQ(scene->strip().currentPage(), c.page);
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), -768.f * (c.page - 1) * sx());
    EXPECT_EQ(s().dirt->isVisible(), c.dirtShown);
    EXPECT_EQ(s().roughHair1->isVisible(), c.dirtShown);
    EXPECT_TRUE(s().roughHair2->isVisible());
    EXPECT_EQ(logged("layer===2"), c.page == 2);
}

INSTANTIATE_TEST_SUITE_P(HairSpa, FirstPageSwipe,
                         ::testing::Values(FirstSwipe{249, 1, true}, FirstSwipe{250, 2, false}));

TEST_F(HairSpaPaging, GoingBackBringsEachStageBackToItsStart) {
    // Page 2 back to 1: dirt and rough hair at full opacity again, no cream.
    goToPage(2);
    rub(kConditionerSoap, centreOf(s().cream), 10);
    ASSERT_TRUE(s().conditionerApplied);
    goToPage(1);
    EXPECT_TRUE(s().dirt->isVisible());
    EXPECT_EQ(opacity(s().dirt), 255);
    EXPECT_EQ(opacity(s().roughHair1), 255);
    EXPECT_EQ(opacity(s().cream), 0);
    EXPECT_FALSE(s().conditionerApplied);
    EXPECT_TRUE(logged("1"));

    // Page 3 back to 2: rough hair 2 again, no ice, no drops.
    goToPage(2);
    shower(kShower2, hairCentre(), 1);
    goToPage(3);
    EXPECT_FALSE(s().roughHair2->isVisible());
    rub(kIce, centreOf(s().icyHair), 4);
    carry(kHotWaterBowl, {{600, 900}});
    ASSERT_TRUE(s().dropsShown);
    goToPage(2);
    EXPECT_TRUE(s().roughHair2->isVisible());
    EXPECT_EQ(opacity(s().roughHair2), 255);
    EXPECT_EQ(opacity(s().icyHair), 0);
    EXPECT_FALSE(s().iceApplied);
    EXPECT_FALSE(s().dropsShown);
    EXPECT_EQ(s().dropCounter, 0);
    EXPECT_FALSE(s().drops[10]->isVisible());

    // Page 3 to 4 melts the ice away; page 4 back to 3 leaves everything.
    goToPage(3);
    rub(kIce, centreOf(s().icyHair), 4);
    goToPage(4);
    EXPECT_EQ(opacity(s().icyHair), 0);
    EXPECT_FALSE(s().iceApplied);
    goToPage(3);
    EXPECT_TRUE(logged("3"));
}

TEST_F(HairSpaPaging, ALongRightSwipeOnPage1OnlyLogs) {
    shower(kShower1, bubbleAt(15), 1);
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_TRUE(logged("1"));
    EXPECT_TRUE(s().dirt->isVisible());
}

TEST_F(HairSpaPaging, ALongLeftSwipeOnTheLastPageStaysAndLogs) {
    goToPage(5);
    swipeLeft();
    EXPECT_EQ(scene->strip().currentPage(), 5);
    EXPECT_FLOAT_EQ(scene->strip().container()->getPositionX(), -3072.f * sx());
    EXPECT_TRUE(logged("layer===5"));
}

TEST_F(HairSpaPaging, TheShowerZoneWaitsForTheSprayOnTheLastPagesAndComesBackForTheShowers) {
    goToPage(4);
    EXPECT_EQ(designPosition(s().showerZone), kShowerZoneAt);
    goToPage(5);
    EXPECT_EQ(designPosition(s().showerZone), kSprayTargetAt);
    // Still there on the way back through page 4.
    goToPage(3);
    EXPECT_EQ(designPosition(s().showerZone), kSprayTargetAt);
    goToPage(2);
    EXPECT_EQ(designPosition(s().showerZone), kShowerZoneAt);
    down(gripOf(kShower2));
    EXPECT_EQ(heldRow(), kShower2);
    up(gripOf(kShower2));
}

TEST_F(HairSpaPaging, TouchesLogWhereTheyBeganAndTheBubblesAtTheEnd) {
    tap({100, 200});
    EXPECT_TRUE(logged("x=100  y=200"));
    EXPECT_TRUE(logged("parenttouch= 100"));
    EXPECT_TRUE(logged("bubble counter 0"));
    EXPECT_TRUE(logged("is_bubble_there 0"));
}

} // namespace
} // namespace salon::test

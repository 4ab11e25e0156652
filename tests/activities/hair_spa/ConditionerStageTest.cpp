// Page 2: the conditioner soap builds the cream up, the shower rinses it off together
// with the second rough hair.
#include "HairSpaTest.h"

namespace salon::test {
namespace {

using namespace hair_spa;

class ConditionerStage : public HairSpaTest {
protected:
    void SetUp() override { goToPage(2); }
    engine::Vec2 creamCentre() { return centreOf(s().cream); }
};

TEST_F(ConditionerStage, CreamBuiltUpThenRinsedOffWithTheRoughHair) {
    // The page change took the dirt and the first rough hair away.
    EXPECT_FALSE(s().dirt->isVisible());
    EXPECT_FALSE(s().roughHair1->isVisible());
    EXPECT_EQ(opacity(s().roughHair2), 255);

    // 5 a move: 40 moves reach 200, the 41st makes the cream full with its line.
    rub(kConditionerSoap, creamCentre(), 40, true);
    EXPECT_EQ(opacity(s().cream), 200);
    EXPECT_TRUE(looping("conditoner spread.mp3"));
    EXPECT_EQ(plays("hey its smells nice.mp3"), 0);
    move(creamCentre());
    EXPECT_EQ(opacity(s().cream), 255);
    EXPECT_TRUE(s().creamFull);
    EXPECT_EQ(plays("hey its smells nice.mp3"), 1);
    // Once per hold.
    moves({creamCentre(), creamCentre(), creamCentre()});
    EXPECT_EQ(plays("hey its smells nice.mp3"), 1);
    EXPECT_EQ(plays("conditoner spread.mp3"), 1);
    up(creamCentre());
    EXPECT_EQ(plays("shower plz.mp3"), 1);
    EXPECT_FALSE(playing("conditoner spread.mp3"));
    EXPECT_EQ(bursts(), 0);

    // The next hold says it again.
    rub(kConditionerSoap, creamCentre(), 2);
    EXPECT_EQ(plays("hey its smells nice.mp3"), 2);

    // The shower over the hair: cream and rough hair 2 lose 5 a move; the rinsed cream
    // ends the stage.
    down(gripOf(kShower2));
    const engine::Vec2 at = streamAim(hairCentre());
    EXPECT_EQ(opacity(s().cream), 250);
    EXPECT_EQ(opacity(s().roughHair2), 250);
    int n = 1;
    while (opacity(s().cream) > 0 && n < 80) {
        move({at.x + static_cast<float>(n % 2), at.y});
        ++n;
    }
    EXPECT_EQ(n, 49);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("oh wow.mp3"), 1);
    EXPECT_FALSE(s().creamFull);
    for (int i = 0; i < 5; ++i) {
        move(at);
    }
    EXPECT_EQ(opacity(s().roughHair2), 0);
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(s().steps.page2ShowerUsed);
    up(at);
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(ConditionerStage, TheShowerRinsesNothingBeforeTheConditioner) {
    shower(kShower2, hairCentre(), 20);
    EXPECT_EQ(opacity(s().roughHair2), 255);
    EXPECT_EQ(bursts(), 0);
}

TEST_F(ConditionerStage, ACreamNeverFullRinsesWithoutABurst) {
    rub(kConditionerSoap, creamCentre(), 10);
    shower(kShower2, hairCentre(), 20);
    EXPECT_EQ(opacity(s().cream), 0);
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(plays("oh wow.mp3"), 0);
}

TEST_F(ConditionerStage, TheBottleSaysItsLineEachTimeItComesOntoTheHair) {
    down(gripOf(kConditioner));
    EXPECT_EQ(plays("conditions bottle press.mp3"), 1);
    moves({hairCentre(), hairCentre(), {700, 950}, {700, 940}, hairCentre()});
    EXPECT_EQ(plays("aha conditioner.mp3"), 2);
    // Held high it tilts, as the shampoo does.
    move({354, 700});
    EXPECT_EQ(tool(kConditioner)->getRotation(), 30.f);
    EXPECT_EQ(plays("aha conditioner.mp3"), 2);
    move({354, 400});
    EXPECT_EQ(tool(kConditioner)->getRotation(), 0.f);
    up({354, 400});
    EXPECT_EQ(s().drip->getPosition(), (engine::Vec2{12000, 120000}));
    EXPECT_EQ(imageOf(tool(kConditioner)), "hair_sap_conditioner-button.png");
}

TEST_F(ConditionerStage, TheShowerStaysBelowThe700Line) {
    down(gripOf(kShower2));
    move({500, 950});
    EXPECT_FLOAT_EQ(designPosition(tool(kShower2)).y, 700.f);
    EXPECT_FLOAT_EQ(designPosition(s().showerZone).y, 700.f);
    up({500, 950});
}

TEST_F(ConditionerStage, WhereBottleAndSoapOverlapTheSoapIsTakenAndTheBottleStaysHome) {
    const engine::Rect both = tool(kConditioner)->boundingBox();
    const engine::Rect soap = tool(kConditionerSoap)->boundingBox();
    // A point in both boxes.
    const engine::Vec2 p =
        design({(soap.minX() + both.maxX()) / 2, (soap.maxY() + both.minY()) / 2});
    ASSERT_TRUE(both.containsPoint(window(p)) && soap.containsPoint(window(p)));
    down(p);
    EXPECT_EQ(heldRow(), kConditionerSoap);
    EXPECT_EQ(designPosition(tool(kConditioner)), kTools[kConditioner].home);
    EXPECT_EQ(imageOf(tool(kConditioner)), "hair_sap_conditioner-button.png");
    move(creamCentre());
    EXPECT_EQ(designPosition(tool(kConditioner)), kTools[kConditioner].home);
    up(creamCentre());
}

} // namespace
} // namespace salon::test

// Page 5: the perfume spray (every third spray bursts) and the hair pin, whose closing
// line needs every step of the treatment.
#include "HairSpaTest.h"

namespace salon::test {
namespace {

using namespace hair_spa;

// Where the spray meets its target, the shower hit zone above the hair.
constexpr engine::Vec2 kAimSpray{250, 900};
constexpr engine::Vec2 kOnPinTarget{384, 700};
constexpr engine::Vec2 kOffTargets{700, 950};

class SprayAndPinStage : public HairSpaTest {
protected:
    void SetUp() override { goToPage(5); }
    // One spray: carried to its target, let go, and the spraying played out.
    void sprayOnce() {
        carry(kSpray, {{500, 500}, kAimSpray});
        seconds(2.2);
    }
};

TEST_F(SprayAndPinStage, TheSprayAimedAndLetGoSpraysAndFloatsHome) {
    down(gripOf(kSpray));
    EXPECT_EQ(imageOf(tool(kSpray)), "hair_spa_spray.png");
    EXPECT_TRUE(s().sprayShadow->isVisible());
    move({500, 500});
    EXPECT_TRUE(s().sprayShadow->isVisible());
    EXPECT_FALSE(s().sprayPlaced);
    move(kAimSpray);
    EXPECT_TRUE(s().sprayPlaced);
    EXPECT_FALSE(s().sprayShadow->isVisible());
    EXPECT_EQ(designPosition(tool(kSpray)), kSprayingAt);
    up(kAimSpray);

    // It tilts while the mist comes at 0.5 s and goes at 0.8 s, then floats home.
    seconds(0.45);
    EXPECT_GT(tool(kSpray)->getRotation(), 0.f);
    EXPECT_EQ(plays("perfume spray.mp3"), 0);
    seconds(0.1);
    EXPECT_EQ(plays("perfume spray.mp3"), 1);
    EXPECT_EQ(design(s().sprayMist->getPosition()), (engine::Vec2{325, 929}));
    seconds(0.3);
    EXPECT_EQ(s().sprayMist->getPosition(), (engine::Vec2{12000, 12000}));
    seconds(1.4);
    EXPECT_EQ(designPosition(tool(kSpray)), kTools[kSpray].home);
    EXPECT_EQ(tool(kSpray)->getRotation(), 0.f);
    EXPECT_EQ(tool(kSpray)->getZOrder(), 5);
    EXPECT_EQ(s().sprayCount, 1);
    EXPECT_EQ(bursts(), 0);
    EXPECT_TRUE(s().steps.sprayCarried);
}

TEST_F(SprayAndPinStage, EveryThirdSprayBurstsAndGoingBackAPageStartsTheCountAgain) {
    sprayOnce();
    sprayOnce();
    EXPECT_EQ(bursts(), 0);
    sprayOnce();
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(s().sprayCount, 0);

    sprayOnce();
    sprayOnce();
    goToPage(4);
    EXPECT_EQ(s().sprayCount, 0);
    goToPage(5);
    sprayOnce();
    sprayOnce();
    EXPECT_EQ(bursts(), 1);
    sprayOnce();
    EXPECT_EQ(bursts(), 2);
    EXPECT_EQ(plays("perfume spray.mp3"), 8);
}

TEST_F(SprayAndPinStage, TheSprayLetGoAwayFromItsTargetJumpsHome) {
    carry(kSpray, {{500, 500}});
    EXPECT_EQ(designPosition(tool(kSpray)), kTools[kSpray].home);
    EXPECT_EQ(imageOf(tool(kSpray)), "hair_spa_spray_button.png");
    EXPECT_FALSE(s().sprayShadow->isVisible());
    seconds(1);
    EXPECT_EQ(plays("perfume spray.mp3"), 0);
}

TEST_F(SprayAndPinStage, TheSprayCaughtOnItsWayHomeFollowsTheFinger) {
    carry(kSpray, {kAimSpray});
    // Tilted and back, now floating home: caught as it comes down over the strip.
    seconds(1.8);
    const engine::Rect box = tool(kSpray)->boundingBox();
    const engine::Vec2 caught = design({box.midX(), box.minY() + 5});
    ASSERT_LE(caught.y, 300.f);
    ASSERT_GT(designPosition(tool(kSpray)).y, kTools[kSpray].home.y + 50);
    down(caught);
    ASSERT_EQ(heldRow(), kSpray);
    move({600, 600});
    seconds(1);
    EXPECT_EQ(designPosition(tool(kSpray)), (engine::Vec2{600, 600}));
    EXPECT_EQ(tool(kSpray)->getRotation(), 0.f);
    up({600, 600});
    EXPECT_EQ(designPosition(tool(kSpray)), kTools[kSpray].home);
}

TEST_F(SprayAndPinStage, ThePinPinsTheHairOnceAndStaysInItWhenLetGoThere) {
    down(gripOf(kHairPin));
    move({500, 500});
    EXPECT_TRUE(tool(kHairPin)->isVisible());
    move(kOnPinTarget);
    EXPECT_TRUE(s().pinned);
    EXPECT_EQ(imageOf(s().hair), "hair_spa_pinned_hair.png");
    EXPECT_FALSE(tool(kHairPin)->isVisible());
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("hair curler.mp3"), 1);
    // Moving on does not cut the line or the burst's sound, nor pin twice.
    moves({kOffTargets, kOffTargets, kOnPinTarget});
    EXPECT_TRUE(playing("hair curler.mp3"));
    EXPECT_TRUE(playing("Sound Particle.m4a"));
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("hair curler.mp3"), 1);
    up(kOnPinTarget);
    // In the hair: hidden at home, where it cannot be picked up again.
    EXPECT_FALSE(tool(kHairPin)->isVisible());
    EXPECT_EQ(designPosition(s().showerZone), kSprayTargetAt);
    down(designPosition(tool(kHairPin)));
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    up(designPosition(tool(kHairPin)));
    // The treatment was not all done: no closing line.
    EXPECT_EQ(plays("now my hair look nice.mp3"), 0);

    // Going back a page takes the pin out.
    goToPage(4);
    EXPECT_FALSE(s().pinned);
    EXPECT_EQ(imageOf(s().hair), "hair_spa_normal-hair.png");
    EXPECT_TRUE(tool(kHairPin)->isVisible());
    EXPECT_EQ(designPosition(tool(kHairPin)), kTools[kHairPin].home);
    goToPage(5);
    carry(kHairPin, {kOnPinTarget});
    EXPECT_EQ(bursts(), 2);
}

TEST_F(SprayAndPinStage, ThePinLetGoOffItsTargetGoesHomeAndPinsNothingTwice) {
    carry(kHairPin, {kOnPinTarget, kOffTargets});
    EXPECT_TRUE(tool(kHairPin)->isVisible());
    EXPECT_EQ(designPosition(tool(kHairPin)), kTools[kHairPin].home);
    EXPECT_EQ(imageOf(tool(kHairPin)), "hair_spa_hair-pin-button.png");
    EXPECT_EQ(bursts(), 1);
    carry(kHairPin, {kOnPinTarget});
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("hair curler.mp3"), 1);
    EXPECT_FALSE(tool(kHairPin)->isVisible());
}

// The closing line: every one of the nine steps, and the pin let go on its target.
class ClosingLine : public HairSpaTest {
protected:
    // One touch of each step, leaving out the one named.
    void doTheSteps(const std::string& skip) {
        const auto step = [&](const char* name, const std::function<void()>& play) {
            if (skip != name) {
                play();
            }
        };
        step("soap and rinse", [&] {
            down(gripOf(kShampooSoap));
            move(bubbleAt(15));
            up(bubbleAt(15));
            shower(kShower1, bubbleAt(15), 1);
        });
        goToPage(2);
        step("conditioner", [&] { rub(kConditionerSoap, centreOf(s().cream), 1); });
        step("page 2 shower", [&] { shower(kShower2, hairCentre(), 1); });
        goToPage(3);
        step("ice", [&] { rub(kIce, centreOf(s().icyHair), 1); });
        step("bowl", [&] { rub(kHotWaterBowl, {600, 900}, 1); });
        goToPage(4);
        step("towel", [&] { rub(kTowel, hairCentre(), 1); });
        goToPage(5);
        step("spray", [&] { carry(kSpray, {{500, 500}}); });
    }
};

struct ClosingCase {
    const char* skip;
    int lines;
};

class ClosingLineCases : public ClosingLine, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingLineCases, PlaysOnlyWithEveryStepDone) {
    doTheSteps(GetParam().skip);
    carry(kHairPin, {{500, 500}, kOnPinTarget});
    EXPECT_EQ(plays("now my hair look nice.mp3"), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(HairSpa, ClosingLineCases,
                         ::testing::Values(ClosingCase{"", 1}, ClosingCase{"soap and rinse", 0},
                                           ClosingCase{"page 2 shower", 0}, ClosingCase{"towel", 0},
                                           ClosingCase{"spray", 0}));

TEST_F(ClosingLine, NeedsThePinLetGoOnItsTarget) {
    doTheSteps("");
    carry(kHairPin, {kOnPinTarget, kOffTargets});
    EXPECT_EQ(plays("now my hair look nice.mp3"), 0);
    carry(kHairPin, {kOnPinTarget});
    EXPECT_EQ(plays("now my hair look nice.mp3"), 1);
}

} // namespace
} // namespace salon::test

// Page 1: the shampoo soap foams the bubbles, the shower rinses them, and with them the
// dirt and the first rough hair; the last bubble rinsed ends the stage.
#include "HairSpaTest.h"

namespace salon::test {
namespace {

using namespace hair_spa;

class ShampooStage : public HairSpaTest {
protected:
    // Soap held over bubble i for one move.
    void foam(std::initializer_list<int> bubbles) {
        down(gripOf(kShampooSoap));
        for (int i : bubbles) {
            move(bubbleAt(i));
        }
        up(bubbleAt(*(bubbles.end() - 1)));
    }
    engine::Sprite* bubble(int i) const { return s().bubbles[static_cast<std::size_t>(i)]; }
};

TEST_F(ShampooStage, FoamEveryBubbleThenRinseThemAllAway) {
    // Before: dirty and rough, and no bubble to be seen.
    EXPECT_EQ(opacity(s().dirt), 255);
    EXPECT_EQ(opacity(s().roughHair1), 255);
    for (engine::Sprite* b : s().bubbles) {
        EXPECT_EQ(opacity(b), 0);
        EXPECT_EQ(b->getScale(), 0.f);
    }

    down(gripOf(kShampooSoap));
    EXPECT_EQ(plays("selection button.mp3"), 1);
    for (int i = 0; i < kPlacedBubbles; ++i) {
        move(bubbleAt(i));
    }
    EXPECT_TRUE(looping("shampoo spread.mp3"));
    EXPECT_EQ(plays("shampoo spread.mp3"), 1);
    EXPECT_FALSE(scene->settingButton()->isVisible());
    up(bubbleAt(kPlacedBubbles - 1));
    EXPECT_EQ(plays("shower plz.mp3"), 1);
    EXPECT_TRUE(scene->settingButton()->isVisible());
    EXPECT_EQ(s().bubbleCounter, kPlacedBubbles);
    EXPECT_TRUE(s().bubblesThere);
    EXPECT_TRUE(logged("bubble counter 23"));
    EXPECT_TRUE(logged("is_bubble_there 1"));

    // The foam grows and then pulses between 0.95 and 1 times the mean ratio.
    seconds(1.1);
    for (int i = 0; i < kPlacedBubbles; ++i) {
        EXPECT_EQ(opacity(bubble(i)), 255) << i;
        EXPECT_GE(bubble(i)->getScale(), 0.95f * scene->meanRatio() - 1e-3f) << i;
        EXPECT_EQ(bubble(i)->getTag(), kBubbleFoaming) << i;
    }

    // The shower: the dirt thins as the bubbles do, and the last bubble rinsed away ends
    // the stage with its line and the burst.
    down(gripOf(kShower1));
    EXPECT_TRUE(looping("shower.mp3"));
    EXPECT_EQ(imageOf(tool(kShower1)), "hair_spa_shower.png");
    int moves = 0;
    for (int round = 0; round < 40 && s().bubbleCounter > 0; ++round) {
        for (int i = 0; i < kPlacedBubbles; ++i) {
            if (opacity(bubble(i)) > 0) {
                move(streamAim(bubbleAt(i)));
                ++moves;
            }
        }
    }
    EXPECT_EQ(s().bubbleCounter, 0);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("good.mp3"), 1);
    EXPECT_EQ(s().bubbleStage, kBubblesRinsed);
    EXPECT_FALSE(s().dirt->isVisible());
    EXPECT_EQ(opacity(s().dirt), 0);
    EXPECT_FALSE(s().roughHair1->isVisible());
    for (engine::Sprite* b : s().bubbles) {
        EXPECT_EQ(opacity(b), 0);
        EXPECT_EQ(b->getScale(), 0.f);
    }
    up({500, 500});
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_EQ(imageOf(tool(kShower1)), "hair_spa_panel_shower.png");
    EXPECT_EQ(designPosition(s().showerZone), kShowerZoneAt);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(ShampooStage, RinsingBeforeAnyFoamChangesNothing) {
    shower(kShower1, bubbleAt(15), 30);
    EXPECT_EQ(opacity(s().dirt), 255);
    EXPECT_EQ(opacity(s().roughHair1), 255);
    EXPECT_FALSE(s().steps.shampooRinsed);
    EXPECT_EQ(bursts(), 0);
    for (engine::Sprite* b : s().bubbles) {
        EXPECT_EQ(opacity(b), 0);
    }
}

TEST_F(ShampooStage, OneFoamedBubbleRinsedOver25MovesCompletesTheStage) {
    foam({15});
    ASSERT_EQ(s().bubbleCounter, 1);
    // Its unfoamed neighbours under the same stream are not rinsed and not counted.
    shower(kShower1, bubbleAt(15), 24, true);
    EXPECT_EQ(opacity(bubble(15)), 15);
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(opacity(s().dirt), 255 - 24 * 3);
    move(streamAim(bubbleAt(15)));
    EXPECT_EQ(opacity(bubble(15)), 0);
    EXPECT_EQ(s().bubbleCounter, 0);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("good.mp3"), 1);
    up({500, 500});
}

TEST_F(ShampooStage, AThinnedBubbleFoamedAgainIsCountedOnce) {
    foam({15});
    shower(kShower1, bubbleAt(15), 10);
    ASSERT_EQ(opacity(bubble(15)), 155);
    ASSERT_EQ(bubble(15)->getTag(), kBubbleFree);
    foam({15});
    EXPECT_EQ(s().bubbleCounter, 1);
    EXPECT_EQ(opacity(bubble(15)), 255);
    // One pulse, not two.
    EXPECT_EQ(bubble(15)->numberOfRunningActions(), 2u);
    shower(kShower1, bubbleAt(15), 25);
    EXPECT_EQ(s().bubbleCounter, 0);
    EXPECT_EQ(bursts(), 1);
}

TEST_F(ShampooStage, LeavingThePageForgetsHalfDoneFoamSoTheStageCanBeFinishedLater) {
    foam({15, 16});
    shower(kShower1, bubbleAt(15), 5);
    goToPage(2);
    EXPECT_EQ(s().bubbleCounter, 0);
    EXPECT_FALSE(s().bubblesThere);
    EXPECT_EQ(s().bubbleStage, kNoBubbles);
    for (engine::Sprite* b : s().bubbles) {
        EXPECT_EQ(opacity(b), 0);
        EXPECT_EQ(b->getScale(), 0.f);
        EXPECT_EQ(b->getTag(), kBubbleFree);
        EXPECT_EQ(b->numberOfRunningActions(), 0u);
    }
    goToPage(1);
    foam({15});
    shower(kShower1, bubbleAt(15), 25);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("good.mp3"), 1);
}

TEST_F(ShampooStage, TheSpreadingSoundStopsOnLeavingTheHairAndNothingElseDoes) {
    foam({15});
    ASSERT_TRUE(playing("shower plz.mp3"));
    down(gripOf(kShampooSoap));
    // Off the hair with no loop running: the request for the shower plays on.
    move({700, 950});
    EXPECT_TRUE(playing("shower plz.mp3"));
    move(hairCentre());
    EXPECT_TRUE(looping("shampoo spread.mp3"));
    move({700, 950});
    EXPECT_FALSE(playing("shampoo spread.mp3"));
    up({700, 950});
}

TEST_F(ShampooStage, TheShampooBottleDripsOverTheHairAndPoursHeldHigh) {
    down(gripOf(kShampoo));
    EXPECT_EQ(plays("shampoo bottle press.mp3"), 1);
    EXPECT_EQ(imageOf(tool(kShampoo)), "hair_spa_shampoo.png");
    // Low over the hair: dripping, upright.
    move({354, 500});
    EXPECT_EQ(design(s().drip->getPosition()), (engine::Vec2{384, 520}));
    EXPECT_EQ(tool(kShampoo)->getRotation(), 0.f);
    EXPECT_EQ(tool(kShampoo)->getZOrder(), 500);
    // High: tilted, and its line once per hold.
    moves({{354, 600}, {355, 650}, {354, 700}});
    EXPECT_EQ(tool(kShampoo)->getRotation(), 30.f);
    EXPECT_EQ(plays("shampoo the fragrance is good.mp3"), 1);
    // Off the hair the drip leaves the screen.
    move({700, 950});
    EXPECT_EQ(s().drip->getPosition(), (engine::Vec2{12000, 12000}));
    up({700, 950});
    EXPECT_EQ(tool(kShampoo)->getRotation(), 0.f);
    EXPECT_EQ(designPosition(tool(kShampoo)), kTools[kShampoo].home);
    EXPECT_EQ(tool(kShampoo)->getZOrder(), 5);
    EXPECT_EQ(imageOf(tool(kShampoo)), "hair_spa_shampoo button.png");
    // The next hold says the line again.
    carry(kShampoo, {{354, 700}});
    EXPECT_EQ(plays("shampoo the fragrance is good.mp3"), 2);
}

TEST_F(ShampooStage, TheShowerStaysBelowThe790Line) {
    down(gripOf(kShower1));
    move({500, 950});
    EXPECT_FLOAT_EQ(designPosition(tool(kShower1)).y, 790.f);
    EXPECT_FLOAT_EQ(designPosition(s().showerZone).y, 790.f);
    move({500, 600});
    EXPECT_FLOAT_EQ(designPosition(tool(kShower1)).y, 600.f);
    up({500, 600});
}

} // namespace
} // namespace salon::test

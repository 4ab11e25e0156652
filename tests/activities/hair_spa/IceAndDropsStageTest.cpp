// Pages 3 and 4: the ice freezes the hair, the hot water bowl melts it and leaves water
// drops, the towel wipes them.
#include "HairSpaTest.h"

#include <cmath>
#include <set>

namespace salon::test {
namespace {

using namespace hair_spa;

class IceAndDrops : public HairSpaTest {
protected:
    void SetUp() override { goToPage(3); }
    engine::Vec2 icyCentre() { return centreOf(s().icyHair); }
    engine::Sprite* drop(int i) const { return s().drops[static_cast<std::size_t>(i)]; }
    std::string frameOf(int i) const { return imageOf(drop(i)); }
    // The towel moved onto each drop over the hair in turn; let go unless `keep`.
    void wipeEveryDrop(bool keep = false) {
        down(gripOf(kTowel));
        for (int i = kFirstPlacedDrop; i < kStartedDrops; ++i) {
            move(designPosition(drop(i)));
        }
        if (!keep) {
            up(hairCentre());
        }
    }
    // Drops hidden by a page change: the towel finds nothing to wipe.
    void wipeNothing() {
        goToPage(4);
        wipeEveryDrop();
        EXPECT_EQ(s().dropCounter, 0);
        EXPECT_EQ(bursts(), 0);
    }
};

TEST_F(IceAndDrops, IceFreezesTheHairTheBowlMeltsItAndTheTowelWipesTheDrops) {
    // 5 a move up to 250, then full with its line once per hold.
    rub(kIce, icyCentre(), 50, true);
    EXPECT_EQ(opacity(s().icyHair), 250);
    EXPECT_TRUE(looping("hair freezer.mp3"));
    EXPECT_EQ(imageOf(tool(kIce)), "hair_spa_ice.png");
    moves({icyCentre(), icyCentre(), icyCentre()});
    EXPECT_EQ(opacity(s().icyHair), 255);
    EXPECT_EQ(plays("feeling bit cold but its good.mp3"), 1);
    up(icyCentre());
    EXPECT_FALSE(playing("hair freezer.mp3"));

    // The bowl steams and melts the ice 5 a move; the melt ends in a burst and "ohh".
    down(gripOf(kHotWaterBowl));
    ASSERT_NE(s().steam, nullptr);
    EXPECT_EQ(imageOf(tool(kHotWaterBowl)), "hair_spa_hot_water_bowl.png");
    move(icyCentre());
    EXPECT_TRUE(looping("steam.mp3"));
    EXPECT_EQ(opacity(s().icyHair), 250);
    EXPECT_EQ(design(s().steam->getPosition()), (icyCentre() + engine::Vec2{0, 50}));
    for (int i = 0; i < 60 && opacity(s().icyHair) > 0; ++i) {
        move({icyCentre().x + static_cast<float>(i % 2), icyCentre().y});
    }
    EXPECT_EQ(opacity(s().icyHair), 0);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("ohh.mp3"), 1);
    EXPECT_FALSE(s().iceApplied);
    up(icyCentre());
    EXPECT_EQ(s().steam->getPosition(), (engine::Vec2{12000, 12000}));
    EXPECT_FALSE(playing("steam.mp3"));

    // The drops come, and stay through the page change to the towel.
    EXPECT_TRUE(s().dropsShown);
    EXPECT_EQ(s().dropCounter, 30);
    seconds(4.5);
    goToPage(4);
    for (int i = kFirstPlacedDrop; i < kStartedDrops; ++i) {
        EXPECT_TRUE(drop(i)->isVisible()) << i;
    }

    wipeEveryDrop(true);
    EXPECT_TRUE(looping("hair rub.mp3"));
    EXPECT_EQ(bursts(), 2);
    EXPECT_EQ(plays("thats nice.mp3"), 1);
    for (int i = kFirstPlacedDrop; i < kStartedDrops; ++i) {
        EXPECT_FALSE(drop(i)->isVisible()) << i;
    }
    EXPECT_EQ(s().dropCounter, 30);
    // Wiping on changes nothing more.
    moves({hairCentre(), designPosition(drop(5))});
    EXPECT_EQ(plays("thats nice.mp3"), 1);
    up(hairCentre());
    EXPECT_EQ(imageOf(s().hair), "hair_spa_light-hair.png");
    EXPECT_FALSE(playing("hair rub.mp3"));
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

// Whether the ice went on since the last page change decides the melt's burst.
struct MeltCase {
    const char* name;
    bool ice;
    bool leaveAndComeBack;
    int bursts;
};

class Melt : public IceAndDrops, public ::testing::WithParamInterface<MeltCase> {};

TEST_P(Melt, BurstsOnlyAfterTheIce) {
    const MeltCase& c = GetParam();
    if (c.ice) {
        rub(kIce, icyCentre(), 3);
    }
    if (c.leaveAndComeBack) {
        goToPage(4);
        goToPage(3);
    }
    rub(kHotWaterBowl, icyCentre(), 5);
    EXPECT_EQ(opacity(s().icyHair), 0);
    EXPECT_EQ(bursts(), c.bursts);
    EXPECT_EQ(plays("ohh.mp3"), c.bursts);
}

INSTANTIATE_TEST_SUITE_P(HairSpa, Melt,
                         ::testing::Values(MeltCase{"AfterIce", true, false, 1},
                                           MeltCase{"WithoutIce", false, false, 0},
                                           MeltCase{"IceBeforeThePageChange", true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IceAndDrops, LettingGoOfTheBowlStartsDrops0To29AfterWholeSecondsAndDrop30StaysHidden) {
    carry(kHotWaterBowl, {{600, 900}});
    for (int i = 0; i < kStartedDrops; ++i) {
        EXPECT_TRUE(drop(i)->isVisible()) << i;
        EXPECT_EQ(drop(i)->getTag(), kDropShowing) << i;
    }
    // Index 30 exists on the hair and is never started.
    EXPECT_EQ(designPosition(drop(30)), (engine::Vec2{368, 592}));
    EXPECT_FALSE(drop(30)->isVisible());
    EXPECT_EQ(drop(30)->getTag(), kDropWaiting);

    // Each drop's animation starts a whole number of seconds (1 to 4) after the release;
    // its second frame shows 0.1 s later.
    std::vector<double> started(kStartedDrops, -1);
    for (int f = 1; f <= 5 * 60; ++f) {
        frames(1);
        for (int i = 0; i < kStartedDrops; ++i) {
            if (started[static_cast<std::size_t>(i)] < 0 &&
                frameOf(i) != "Water_Drop1_animation.png") {
                started[static_cast<std::size_t>(i)] = f / 60.0 - 0.1;
            }
        }
    }
    std::set<long> delays;
    for (int i = 0; i < kStartedDrops; ++i) {
        const double t = started[static_cast<std::size_t>(i)];
        const long whole = std::lround(t);
        EXPECT_NEAR(t, static_cast<double>(whole), 1.5 / 60) << i;
        EXPECT_GE(whole, 1) << i;
        EXPECT_LE(whole, 4) << i;
        delays.insert(whole);
    }
    EXPECT_GT(delays.size(), 1u);
    EXPECT_EQ(frameOf(30), "Water_Drop1_animation.png");

    // Letting go again restarts every drop and the count.
    goToPage(4);
    down(gripOf(kTowel));
    move(designPosition(drop(3)));
    up(designPosition(drop(3)));
    ASSERT_LT(s().dropCounter, 30);
    ASSERT_FALSE(drop(3)->isVisible());
    goToPage(3);
    carry(kHotWaterBowl, {{600, 900}});
    EXPECT_EQ(s().dropCounter, 30);
    EXPECT_TRUE(drop(3)->isVisible());
    // Every drop waits its new delay before animating again.
    const std::string shown = frameOf(5);
    seconds(0.9);
    EXPECT_EQ(frameOf(5), shown);
}

TEST_F(IceAndDrops, DropsHiddenByAPageChangeCannotBeWiped) {
    carry(kHotWaterBowl, {{600, 900}});
    seconds(5);
    goToPage(5);
    for (int i = 0; i <= kLastPlacedDrop; ++i) {
        EXPECT_EQ(drop(i)->getTag(), kDropWaiting) << i;
        EXPECT_EQ(drop(i)->numberOfRunningActions(), 0u) << i;
    }
    wipeNothing();

    // Going back to the shower page hides them the same way.
    goToPage(3);
    carry(kHotWaterBowl, {{600, 900}});
    goToPage(2);
    EXPECT_EQ(s().dropCounter, 0);
    EXPECT_FALSE(drop(7)->isVisible());
    wipeNothing();

    // A new round of drops is wiped as usual.
    goToPage(3);
    carry(kHotWaterBowl, {{600, 900}});
    goToPage(4);
    wipeEveryDrop();
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("thats nice.mp3"), 1);
}

TEST_F(IceAndDrops, AThousandBowlPickUpsLeaveOneSteam) {
    carry(kHotWaterBowl, {{600, 900}});
    const int nodes = nodeCount();
    for (int i = 0; i < 1000; ++i) {
        carry(kHotWaterBowl, {});
    }
    EXPECT_EQ(nodeCount(), nodes);
    int steams = 0;
    for (engine::Node* n : harness().findAll(
             [](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; })) {
        steams += n == s().steam ? 1 : 0;
    }
    EXPECT_EQ(steams, 1);
}

} // namespace
} // namespace salon::test

// The strand tools worked over the girl's hair: what each leaves on the strands' sprites,
// the sounds of a touch, and the clippings that come and go.
#include "HairSalonTest.h"

#include "activities/hair_salon/HairDryer.h"

namespace salon::test {
namespace {

using hair_salon::ActiveTool;
using namespace hair_salon;

class HairSalonTools : public HairSalonTest {
protected:
    int particles() { return particlesShowing("Hair_Color_Stright1.png"); }
};

TEST_F(HairSalonTools, ScissorsAcrossTheHairCutAndShedClippingsThatGoAway) {
    choose(Scissors);
    const std::size_t nodes = scene->getChildrenCount();
    down({150, 600});
    EXPECT_TRUE(looping("scissor.mp3"));
    for (const engine::Vec2& p : line({150, 600}, {600, 600}, 40)) {
        move(p);
    }
    int cut = 0;
    for (int k = 0; k < HairModel::kCount; ++k) {
        if (hair()[k].scaleY < HairModel(1.f, 1.f, {})[k].scaleY) {
            ++cut;
            EXPECT_EQ(longPiece(k)->getScaleY(), hair()[k].scaleY) << k;
            EXPECT_TRUE(longPiece(k)->isVisible()) << k;
        }
    }
    EXPECT_GT(cut, 20);
    EXPECT_GT(particles(), 0);
    EXPECT_FALSE(scene->settingButton()->isVisible());
    up({600, 600});
    EXPECT_FALSE(playing("scissor.mp3"));
    EXPECT_TRUE(scene->settingButton()->isVisible());
    // The same stroke again cuts nothing more and sheds nothing.
    seconds(3);
    EXPECT_EQ(particles(), 0);
    EXPECT_EQ(scene->getChildrenCount(), nodes);
    work(line({150, 600}, {600, 600}, 40));
    EXPECT_EQ(particles(), 0);
}

TEST_F(HairSalonTools, RazorShavesNearTheRootAndOilGrowsItBack) {
    choose(Razor);
    // Strand 17 alone has its root at x 387; 9 points below it.
    work({{387, 822}, {387, 820}});
    EXPECT_FLOAT_EQ(hair()[17].scaleY, 0.1f);
    EXPECT_FALSE(longPiece(17)->isVisible());
    EXPECT_TRUE(stubPiece(17)->isVisible());
    EXPECT_EQ(stubPiece(17)->getOpacity(), 200);
    EXPECT_EQ(stubPiece(17)->getColor(), HairModel::kStartTint);

    choose(HairOil);
    down({387, 822});
    move({387, 820});
    EXPECT_TRUE(looping("HairGrowth.mp3"));
    EXPECT_EQ(st().oilDrops->getPosition(), window({387, 820}));
    EXPECT_FLOAT_EQ(hair()[17].scaleY, 0.2f);
    EXPECT_TRUE(longPiece(17)->isVisible());
    EXPECT_FALSE(stubPiece(17)->isVisible());
    up({387, 820});
    EXPECT_EQ(st().oilDrops->getPosition(), kParticlesParkedAt);

    // Regrown to 0.2, the strand is shaved again.
    choose(Razor);
    work({{387, 822}, {387, 820}});
    EXPECT_FLOAT_EQ(hair()[17].scaleY, 0.1f);
    EXPECT_FALSE(longPiece(17)->isVisible());
}

TEST_F(HairSalonTools, TheCombLaysThePickedStrandsAlongTheStroke) {
    choose(Comb);
    down({360, 600});
    EXPECT_TRUE(looping("comb.mp3"));
    int combed = 0;
    for (const HairStrand& s : hair().strands()) {
        combed += s.combed ? 1 : 0;
    }
    ASSERT_GT(combed, 0);
    move({460, 600}); // to the right
    for (int k = 0; k < HairModel::kCount; ++k) {
        if (hair()[k].combed) {
            EXPECT_FLOAT_EQ(longPiece(k)->getRotation(), 90.f) << k;
        } else {
            EXPECT_EQ(longPiece(k)->getRotation(), 180.f) << k;
        }
    }
    up({460, 600});
    EXPECT_FALSE(playing("comb.mp3"));
    for (const HairStrand& s : hair().strands()) {
        EXPECT_FALSE(s.combed);
    }
}

TEST_F(HairSalonTools, TheDryerBlowsTheHeadOneWayAndTheSmokeFollows) {
    choose(Dryer);
    // Touch down left of the head: every strand to 90, blowing.
    down({100, 400});
    EXPECT_TRUE(looping("dryer.mp3"));
    for (int k = 0; k < HairModel::kCount; ++k) {
        ASSERT_EQ(longPiece(k)->getRotation(), 90.f) << k;
        ASSERT_EQ(longPiece(k)->numberOfRunningActions(), 1u) << k;
    }
    // A move there lies in another region once the shift applies: 45 degrees.
    move({100, 401});
    EXPECT_EQ(longPiece(0)->getRotation(), 45.f);
    EXPECT_EQ(st().smoke->getPosition(), window({100, 401}));
    EXPECT_EQ(st().smoke->getRotation(), 45.f);
    up({100, 401});
    EXPECT_EQ(st().smoke->getPosition(), kParticlesParkedAt);
    for (int k = 0; k < HairModel::kCount; ++k) {
        EXPECT_EQ(longPiece(k)->numberOfRunningActions(), 0u) << k;
    }
}

TEST_F(HairSalonTools, TheDryerOverTheHeadFansTheHairAndTakesOutCurls) {
    choose(Curler);
    work(line({150, 600}, {600, 600}, 30));
    int curly = 0;
    for (const HairStrand& s : hair().strands()) {
        curly += s.curly ? 1 : 0;
    }
    ASSERT_GT(curly, 0);

    choose(Dryer);
    down({360, 760});
    // Strand 0 lies left of and below the dryer: the first of that quadrant.
    EXPECT_EQ(longPiece(0)->getRotation(), 180.f);
    EXPECT_EQ(hair()[0].angle, 191.25f);
    move({362, 760});
    up({362, 760});
    for (int k = 0; k < 123; ++k) {
        EXPECT_FALSE(hair()[k].curly) << k;
    }
}

TEST_F(HairSalonTools, TheCurlerNeverCurlsTheLastStrandAndTheStraightenerUndoesCurls) {
    choose(Curler);
    // Over strand 123's root and down along it.
    down({313, 700});
    EXPECT_TRUE(looping("curly.m4a"));
    move({313, 700});
    move({313, 690});
    EXPECT_FALSE(hair()[123].curly);
    EXPECT_EQ(longPiece(123)->numberOfRunningActions(), 0u);
    // Its neighbours under the tip curl.
    int curling = 0;
    for (int k = 0; k < 123; ++k) {
        curling += longPiece(k)->numberOfRunningActions() == 1u ? 1 : 0;
    }
    EXPECT_GT(curling, 0);
    seconds(0.1);
    up({313, 690});
    EXPECT_EQ(longPiece(123)->imageFile(), "hair_stright_Gray_1.png");

    choose(Straightener);
    work({{313, 700}, {313, 700}, {313, 690}});
    for (int k = 0; k < HairModel::kCount; ++k) {
        EXPECT_FALSE(hair()[k].curly) << k;
    }
}

} // namespace
} // namespace salon::test

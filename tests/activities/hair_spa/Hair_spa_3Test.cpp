// The hair spa scene as it opens, and picking up, carrying and putting back its tools.
#include "HairSpaTest.h"

#include "engine/nodes/LayerColor.h"

namespace salon::test {
namespace {

using namespace hair_spa;

// Uses the default 768 by 1024 window and turns no page, so each test starts on the page the scene
// opens with.
class HairSpaScene : public HairSpaTest {};

TEST_F(HairSpaScene, OpensDirtyAndRoughWithTheTreatmentLayersClear) {
    EXPECT_EQ(screenName(), "Hair_spa_3");
    EXPECT_EQ(imageOf(s().character), "hair_spa_character-1.png");
    EXPECT_EQ(imageOf(s().hair), "hair_spa_normal-hair.png");
    for (engine::Sprite* layer : {s().dirt, s().roughHair1, s().roughHair2}) {
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(opacity(layer), 255);
    }
    EXPECT_EQ(opacity(s().icyHair), 0);
    EXPECT_EQ(opacity(s().cream), 0);
    // Hit shapes are never drawn.
    for (engine::Sprite* zone : {s().streamZone, s().pinTarget, s().showerZone}) {
        EXPECT_FALSE(zone->isVisible());
    }
    EXPECT_EQ(designPosition(s().showerZone), kShowerZoneAt);

    // 23 bubbles on the hair, the rest far above; none seen until foamed.
    for (int i = 0; i < kBubbles; ++i) {
        engine::Sprite* b = s().bubbles[static_cast<std::size_t>(i)];
        // The condition also guards the table: `kBubbleAt` is read only for indexes below
        // `kPlacedBubbles`.
        EXPECT_EQ(designPosition(b), i < kPlacedBubbles ? kBubbleAt[i] : kBubbleWaiting) << i;
        EXPECT_EQ(b->getTag(), kBubbleFree);
        EXPECT_EQ(opacity(b), 0);
    }
    // 35 drops: 1 to 30 on the hair, the others off-screen; all hidden.
    for (int i = 0; i < kDrops; ++i) {
        engine::Sprite* d = s().drops[static_cast<std::size_t>(i)];
        // Drop 0 has no place on the hair, so the table is shifted by one: drop 1 reads
        // `kDropAt[0]` and drop 30 reads `kDropAt[29]`.
        const bool placed = i >= kFirstPlacedDrop && i <= kLastPlacedDrop;
        // Compared in window points, because the waiting place is a raw (10000, 10000) that is not
        // scaled, while the table holds design points and goes through `window`.
        EXPECT_EQ(d->getPosition(), placed ? window(kDropAt[i - 1]) : (engine::Vec2{10000, 10000}))
            << i;
        EXPECT_FALSE(d->isVisible()) << i;
        EXPECT_EQ(d->getTag(), kDropWaiting) << i;
    }
    // The drip and the spray mist wait off-screen, below the ambient snow.
    EXPECT_EQ(s().drip->file(), "hair_oil_part.plist");
    EXPECT_EQ(s().sprayMist->file(), "SprayParticle.plist");
    EXPECT_EQ(s().showerWater->file(), "IPAD_NEW.plist");
    // The streamed text is evaluated only when the check fails, so `front()` is not called on an
    // empty list.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

// Each tool: its pick-up sound, the picture it is carried as, and where its touch begins.
struct ToolCase {
    // Indexes `kTools`, picks the grip point and, as a number, names the test.
    int row;
    const char* pickSound;
    // Differs from the strip picture, which must be back once the tool is let go.
    const char* carried;
};

class EveryTool : public HairSpaScene, public ::testing::WithParamInterface<ToolCase> {};

// Follows one tool through a whole hold. The page has to be turned first, since the tool is
// gripped where it lies on its own page.
TEST_P(EveryTool, IsPickedFromItsPageCarriedAboveTheOthersAndPutBack) {
    const ToolCase& c = GetParam();
    const ToolDef& def = kTools[static_cast<std::size_t>(c.row)];
    goToPage(def.page);
    EXPECT_EQ(imageOf(tool(c.row)), def.stripImage);
    // A tool that has not been used yet already stands at 500. It keeps that while carried and
    // drops to 5 only when put back, so the order of these three checks matters.
    EXPECT_EQ(tool(c.row)->getZOrder(), 500);

    down(gripOf(c.row));
    // Stops the test here if another tool or none was taken, as the later checks would then
    // describe the wrong hold.
    ASSERT_EQ(heldRow(), c.row);
    EXPECT_EQ(plays(c.pickSound), 1);
    EXPECT_EQ(imageOf(tool(c.row)), c.carried);
    move({700, 950});
    // Only x is compared: a shower's height is held at 700, so y would not be 950 for every row.
    EXPECT_EQ(designPosition(tool(c.row)).x, 700.f);
    EXPECT_EQ(tool(c.row)->getZOrder(), 500);
    EXPECT_FALSE(scene->settingButton()->isVisible());

    up({700, 950});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_EQ(designPosition(tool(c.row)), def.home);
    EXPECT_EQ(tool(c.row)->getZOrder(), 5);
    EXPECT_EQ(imageOf(tool(c.row)), def.stripImage);
    EXPECT_TRUE(scene->settingButton()->isVisible());
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

// The two bottles have their own press sounds and the other tools share one; both showers share a
// carried picture. Test names must be unique, which the row number ensures where the pictures or
// sounds would not.
INSTANTIATE_TEST_SUITE_P(
    HairSpa, EveryTool,
    ::testing::Values(
        ToolCase{kShampoo, "shampoo bottle press.mp3", "hair_spa_shampoo.png"},
        ToolCase{kShampooSoap, "selection button.mp3", "hair_spa_shampoo-soap.png"},
        ToolCase{kShower1, "selection button.mp3", "hair_spa_shower.png"},
        ToolCase{kConditioner, "conditions bottle press.mp3", "hair_spa_conditioner.png"},
        ToolCase{kConditionerSoap, "selection button.mp3", "hair_spa_conditioner-soap.png"},
        ToolCase{kShower2, "selection button.mp3", "hair_spa_shower.png"},
        ToolCase{kIce, "selection button.mp3", "hair_spa_ice.png"},
        ToolCase{kHotWaterBowl, "selection button.mp3", "hair_spa_hot_water_bowl.png"},
        ToolCase{kTowel, "selection button.mp3", "hair_spa_towel.png"},
        ToolCase{kSpray, "selection button.mp3", "hair_spa_spray.png"},
        ToolCase{kHairPin, "selection button.mp3", "hair_spa_hair-pin.png"}),
    [](const auto& info) { return std::to_string(info.param.row); });

// The finger goes 200 points to the left, a swipe that must leave the strip's container at 0
// because it began on the hair. The silent pick-up sound also rules out a tool that was taken and
// then put back by the release.
TEST_F(HairSpaScene, ATouchAboveTheStripMovesNoToolAndNoPage) {
    down(hairCentre());
    moves({{300, 600}, {100, 600}});
    up({100, 600});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_EQ(scene->strip().container()->getPositionX(), 0.f);
    EXPECT_EQ(plays("selection button.mp3"), 0);
}

TEST_F(HairSpaScene, TheShowerIsPickedOnlyThroughItsHitZone) {
    // On the shower's picture, left of the zone.
    const engine::Rect picture = tool(kShower1)->boundingBox();
    const engine::Rect zone = s().showerZone->boundingBox();
    // Halfway between the left edges of picture and zone: edges at 100 and 140 would give 120.
    // Boxes are in window points, so the point is turned into a design point for `down` and back
    // again for the box checks.
    const engine::Vec2 p = design({(picture.minX() + zone.minX()) / 2, picture.midY()});
    // These two guard the layout: if the point were off the picture or inside the zone, the
    // refusal below would prove nothing.
    ASSERT_TRUE(picture.containsPoint(window(p)));
    ASSERT_FALSE(zone.containsPoint(window(p)));
    down(p);
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    // The first touch has to end before the second, so that the grip on the zone is a fresh one.
    up(p);
    down(centreOf(s().showerZone));
    EXPECT_EQ(heldRow(), kShower1);
    EXPECT_EQ(plays("shower.mp3"), 1);
    EXPECT_TRUE(looping("shower.mp3"));
    up(centreOf(s().showerZone));
}

TEST_F(HairSpaScene, ACancelledTouchPutsTheToolBackAndSilencesIt) {
    down(gripOf(kShower1));
    // Carries the shower away from its home first; otherwise the position check after the cancel
    // would pass without any return.
    move({500, 600});
    cancel({500, 600});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_EQ(designPosition(tool(kShower1)), kTools[kShower1].home);
}

// A 320 by 480 window keeps its own particle file and unscaled distances.
class HairSpaSmallWindow : public HairSpaTest {
protected:
    // The size is handed on to the fixture's base, so the scene is already built for the small
    // window when a test begins.
    HairSpaSmallWindow() : HairSpaTest({320.f, 480.f}) {}
};

TEST_F(HairSpaSmallWindow, ShowerWaterAndSteamKeepTheirUnscaledDistances) {
    // The space before the dot belongs to the file name, and the comparison is exact. The 768 by
    // 1024 window loads `IPAD_NEW.plist` instead.
    EXPECT_EQ(s().showerWater->file(), "i5 .plist");
    EXPECT_FLOAT_EQ(s().showerWater->getScaleX(), scene->meanRatio());

    // Everything here is in window points, so the offsets can be added to the finger as plain
    // pixels; a design-point comparison would scale them.
    const engine::Vec2 zone = window(gripOf(kShower1));
    downAt(zone);
    EXPECT_EQ(s().showerWater->getPosition(), (zone + engine::Vec2{-30, 70}));
    const engine::Vec2 p = window({300, 500});
    moveAt(p);
    EXPECT_EQ(s().showerWater->getPosition(), (p + engine::Vec2{-30, 70}));
    EXPECT_FLOAT_EQ(s().streamZone->getScaleY(), 0.7f);
    // The offset is mixed: 80 to the left stays fixed, while the 30 upwards follows the window's
    // height ratio.
    EXPECT_EQ(s().streamZone->getPosition(), (p + engine::Vec2{-80, 30 * sy()}));
    upAt(p);

    // The bowl lies on page 3, and the steam is looked at only while the bowl is held, since
    // letting go sends it off-screen.
    goToPage(3);
    const engine::Vec2 bowl = window(gripOf(kHotWaterBowl));
    downAt(bowl);
    EXPECT_EQ(s().steam->getPosition(), (bowl + engine::Vec2{0, 50}));
    // The steam keeps scale 1 here, unlike the shower water, which takes the mean ratio.
    EXPECT_FLOAT_EQ(s().steam->getScaleX(), 1.f);
    upAt(bowl);
}

} // namespace
} // namespace salon::test

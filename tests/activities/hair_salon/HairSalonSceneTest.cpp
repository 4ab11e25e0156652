// The hair salon as built, tool selection and its pulse, the work line and the markers,
// and the strip's page rules.
#include "HairSalonTest.h"

#include "activities/hair_salon/HairColours.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"

#include <string>

namespace salon::test {
namespace {

using hair_salon::ActiveTool;
using namespace hair_salon;

class HairSalonScene : public HairSalonTest {};

TEST_F(HairSalonScene, BuiltAsTheSalonLooks) {
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    EXPECT_TRUE(logged("character_no 1"));

    EXPECT_FALSE(st().headZone->isVisible());
    EXPECT_EQ(st().headZone->getPosition(), window(kHeadZoneAt));
    EXPECT_EQ(st().headZone->getZOrder(), 500);
    EXPECT_EQ(st().smoke->file(), "dryer_smoke.plist");
    EXPECT_EQ(st().oilDrops->file(), "hair_oil_part.plist");
    EXPECT_EQ(st().smoke->getZOrder(), 100);
    EXPECT_EQ(st().strandLayer->getZOrder(), 4);
    EXPECT_EQ(st().strandLayer->getChildrenCount(), 2u * HairModel::kCount);
    EXPECT_EQ(st().character->getTexture()->file(), "hair_salon_character-1.png");
    EXPECT_EQ(st().character->getZOrder(), 2);
    EXPECT_EQ(st().backdrop->getScaleY(), 1.5f);
    EXPECT_EQ(st().backdrop->getZOrder(), 5);
    EXPECT_EQ(scene->strip().container()->getZOrder(), 7);

    // Both markers wait hidden off the screen; the tip is in front of the tool marker.
    EXPECT_FALSE(st().tipMarker.sprite()->isVisible());
    EXPECT_FALSE(st().toolMarker.sprite()->isVisible());
    EXPECT_EQ(st().toolMarker.sprite()->getPosition(), kToolMarkerParkedAt);
    EXPECT_EQ(st().tipMarker.sprite()->getPosition(), kTipMarkerParkedAt);
    EXPECT_EQ(st().tipMarker.sprite()->getZOrder(), 105);

    for (int row = Comb; row <= ColourTool; ++row) {
        const ToolDef& def = kTools[static_cast<std::size_t>(row)];
        SCOPED_TRACE(def.stripImage);
        EXPECT_EQ(picture(row)->getParent(), scene->strip().page(def.page));
        EXPECT_EQ(picture(row)->getPosition(), window(def.home));
        EXPECT_EQ(picture(row)->getZOrder(), 5);
    }
    // The colour page: six bottles, hidden until it opens; caps and dyes in the colours.
    for (int i = 0; i < kBottles; ++i) {
        for (const int row : {bottleBodyRow(i), bottleCapRow(i), bottleColourRow(i)}) {
            EXPECT_EQ(picture(row)->getParent(), scene->strip().page(5));
            EXPECT_EQ(picture(row)->getPosition(), window(bottle(i)));
            EXPECT_FALSE(picture(row)->isVisible());
        }
        EXPECT_EQ(picture(bottleCapRow(i))->getColor(), hair_colours::kTable[i]);
        EXPECT_EQ(picture(bottleColourRow(i))->getColor(), hair_colours::kTable[i]);
        EXPECT_EQ(picture(bottleBodyRow(i))->getColor(), (engine::Color3B{255, 255, 255}));
    }
    EXPECT_EQ(st().cancelMenu->getPosition(), window(kCancelWaitingAt));
    EXPECT_EQ(st().cancelMenu->getZOrder(), 10);
    EXPECT_EQ(st().cancelButton->getScaleY(), 0.85f);
}

TEST_F(HairSalonScene, TheGirlIsTheChosenOne) {
    for (int k = 1; k <= 4; ++k) {
        character_no = k;
        engine::Scene* s = hair_salon_5::scene();
        const auto* layer = static_cast<hair_salon_5*>(s->getChildren().front());
        EXPECT_EQ(layer->state().character->getTexture()->file(),
                  "hair_salon_character-" + std::to_string(k) + ".png");
    }
}

// The bottles' step is added up in whole window points.
class HairSalonWideScene : public HairSalonTest {
protected:
    HairSalonWideScene() : HairSalonTest({1000.f, 1024.f}) {}
};

TEST_F(HairSalonWideScene, BottleStepsAreTruncatedAsTheyAddUp) {
    const float expected[kBottles] = {138.f * 1000.f / 768.f, 309, 439, 569, 699, 829};
    for (int i = 0; i < kBottles; ++i) {
        EXPECT_FLOAT_EQ(picture(bottleBodyRow(i))->getPositionX(), expected[i]) << i;
        EXPECT_FLOAT_EQ(picture(bottleCapRow(i))->getPositionX(), expected[i]) << i;
    }
}

TEST_F(HairSalonScene, SelectingAToolPulsesItAloneWithItsSounds) {
    struct Case {
        int row;
        ActiveTool tool;
        const char* extra;
    };
    const Case cases[] = {
        {Comb, ActiveTool::Comb, nullptr},
        {Dryer, ActiveTool::Dryer, "BtnpressSound.mp3"},
        {Curler, ActiveTool::Curler, "BtnpressSound.mp3"},
        {Straightener, ActiveTool::Straightener, "BtnpressSound.mp3"},
        {Scissors, ActiveTool::Scissors, "BtnpressSound.mp3"},
        {Razor, ActiveTool::Razor, nullptr},
        {HairOil, ActiveTool::HairOil, "BtnpressSound.mp3"},
    };
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(kTools[static_cast<std::size_t>(c.row)].stripImage);
        const int page = kTools[static_cast<std::size_t>(c.row)].page;
        goToPage(page);
        audio().clearHistory();
        tap(kTools[static_cast<std::size_t>(c.row)].home);
        EXPECT_EQ(st().active, c.tool);
        EXPECT_EQ(plays("selection button.mp3"), 1);
        EXPECT_EQ(plays("BtnpressSound.mp3"), c.extra ? 1 : 0);
        // The curler and the straightener owe their sequences until their first move;
        // other tools leave the debt as it is.
        if (c.tool == ActiveTool::Curler || c.tool == ActiveTool::Straightener) {
            EXPECT_TRUE(st().animationsPending);
        }
        // Out by 5 % of the summed ratios in 0.2 s, back in 0.2 s, for ever.
        seconds(0.2);
        EXPECT_NEAR(picture(c.row)->getScaleX(), 1.1f, 0.01f);
        seconds(0.2);
        EXPECT_NEAR(picture(c.row)->getScaleX(), 1.f, 0.01f);
        EXPECT_EQ(picture(c.row)->numberOfRunningActions(), 1u);
        if (previous >= 0 && kTools[static_cast<std::size_t>(previous)].page == page) {
            // The tool chosen before on this page rests again at once.
            EXPECT_EQ(picture(previous)->numberOfRunningActions(), 0u);
            EXPECT_EQ(picture(previous)->getScaleX(), 1.f);
        }
        previous = c.row;
    }
}

TEST_F(HairSalonScene, TouchesBelowTheWorkLineDoNoToolWork) {
    struct Case {
        int row;
        const char* loop;
    };
    for (const Case c :
         {Case{Dryer, "dryer.mp3"}, Case{Scissors, "scissor.mp3"}, Case{Curler, "curly.m4a"}}) {
        SCOPED_TRACE(c.loop);
        choose(c.row);
        const HairModel before = hair();
        // Above the strip, below the line.
        down({150, 305});
        EXPECT_FALSE(playing(c.loop));
        for (float x = 160; x <= 560; x += 20) {
            move({x, 305});
        }
        for (int k = 0; k < HairModel::kCount; ++k) {
            ASSERT_EQ(hair()[k].rotation, before[k].rotation) << k;
            ASSERT_EQ(hair()[k].scaleY, before[k].scaleY) << k;
        }
        EXPECT_TRUE(scene->settingButton()->isVisible());
        up({560, 305});
        EXPECT_EQ(plays(c.loop), 0);
        // Just above it the same touch works and its loop plays.
        down({150, 320});
        EXPECT_TRUE(looping(c.loop));
        up({150, 320});
        EXPECT_FALSE(playing(c.loop));
    }
}

TEST_F(HairSalonScene, MarkersFollowTheFingerAboveTheLineAndParkAfterEveryTouch) {
    choose(Comb);
    down({300, 600});
    EXPECT_EQ(st().tipMarker.sprite()->getPosition(), window({300, 600}));
    EXPECT_EQ(st().toolMarker.sprite()->getPosition(), window({300, 600}));
    move({320, 305}); // below the line: they stay
    EXPECT_EQ(st().toolMarker.sprite()->getPosition(), window({300, 600}));
    up({320, 305});
    EXPECT_EQ(st().toolMarker.sprite()->getPosition(), kToolMarkerParkedAt);
    EXPECT_EQ(st().tipMarker.sprite()->getPosition(), kTipMarkerParkedAt);
    EXPECT_TRUE(logged("x=320 y=305"));
    // The tool stays chosen for the next touch.
    EXPECT_EQ(st().active, ActiveTool::Comb);
}

TEST_F(HairSalonScene, SwipingNeverReachesTheColourPage) {
    goToPage(4);
    choose(HairOil);
    swipeLeft();
    swipe(740, 100); // longer still
    EXPECT_EQ(scene->strip().currentPage(), 4);
    EXPECT_FLOAT_EQ(stripX(), -2304.f);
    EXPECT_FALSE(picture(bottleBodyRow(0))->isVisible());
    // Snapping back to page 4 is no page change: the oil stays chosen.
    EXPECT_EQ(st().active, ActiveTool::HairOil);
}

TEST_F(HairSalonScene, ASwipeThatChangesThePageDeselects) {
    choose(Comb);
    swipeLeft();
    EXPECT_EQ(scene->strip().currentPage(), 2);
    EXPECT_EQ(st().active, ActiveTool::None);
    EXPECT_EQ(picture(Comb)->numberOfRunningActions(), 0u);
    EXPECT_EQ(picture(Comb)->getScaleX(), 1.f);

    // A long rightward swipe on page 1 deselects too, though the page stays.
    choose(Dryer);
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(st().active, ActiveTool::None);
    // A short one changes nothing.
    choose(Dryer);
    swipe(40, 200);
    EXPECT_EQ(st().active, ActiveTool::Dryer);
}

TEST_F(HairSalonScene, ALeftwardDragOnPage3Deselects) {
    choose(Scissors);
    swipe(720, 700); // far too short to page
    EXPECT_EQ(scene->strip().currentPage(), 3);
    EXPECT_EQ(st().active, ActiveTool::None);
    // Rightward, or on another page, a short drag keeps the tool.
    choose(Razor);
    swipe(400, 420);
    EXPECT_EQ(st().active, ActiveTool::Razor);
    choose(Curler);
    swipe(720, 700);
    EXPECT_EQ(st().active, ActiveTool::Curler);
}

} // namespace
} // namespace salon::test

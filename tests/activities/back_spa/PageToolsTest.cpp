// Taking up and putting back the tools of pages 1 and 2, the oil bottle, and the brush's hop.
#include "BackSpaFixture.h"

#include <functional>

namespace salon::test {
namespace {

using Held = Back_spa_4::HeldTool;

class PageTools : public BackSpaFixture {};

struct PutBackCase {
    const char* name;
    int page;
    engine::Sprite* (Back_spa_4::*tool)() const;
    Held held;
    const char* heldImage;
    const char* restImage;   // the picture on the strip after the first use
    const char* releaseLine; // nullptr: none
};

// The soap and the steamer stay on the strip with their held pictures.
const PutBackCase kPutBack[] = {
    {"oil", 1, &Back_spa_4::oilBottle, Held::OilBottle, "Back_spa_cream-.png",
     "Back_spa_cream-button.png", "oh scruber time.mp3"},
    {"soap", 1, &Back_spa_4::soap, Held::Soap, "Back_spa_soap.png", "Back_spa_soap.png",
     "wipe of the back.mp3"},
    {"steamer", 1, &Back_spa_4::steamer, Held::Steamer, "Back_spa_steam.png", "Back_spa_steam.png",
     nullptr},
    {"brush", 2, &Back_spa_4::brush, Held::Brush, "Back_spa_brush.png", "Back_spa_brush-button.png",
     "wipe of the back.mp3"},
    {"towel", 2, &Back_spa_4::towel, Held::Towel, "Back_spa_towel.png", "Back_spa_towel-button.png",
     nullptr},
};

TEST_F(PageTools, EachToolIsHeldDraggedAboveEverythingAndPutBack) {
    for (const PutBackCase& c : kPutBack) {
        SCOPED_TRACE(c.name);
        goToPage(c.page);
        engine::Sprite* tool = (scene->*c.tool)();
        const engine::Vec2 home = tool->getPosition();
        const int selections = plays("selection button.mp3");
        const int lines = c.releaseLine ? plays(c.releaseLine) : 0;

        down(centreOf(tool));
        EXPECT_EQ(scene->heldTool(), c.held);
        EXPECT_EQ(plays("selection button.mp3"), selections + 1);
        EXPECT_EQ(imageOf(tool), c.heldImage);
        EXPECT_EQ(scene->strip().touchMode(), ToolStrip::kModeTool);

        // Dragged across the strip's width: the tool follows, the strip stays on its page.
        move({700, 120});
        EXPECT_EQ(tool->getPosition(), window({700, 120}));
        EXPECT_EQ(tool->getZOrder(), 5000);
        EXPECT_FALSE(scene->settingButton()->isVisible());

        up({700, 120});
        EXPECT_EQ(scene->heldTool(), Held::None);
        EXPECT_EQ(scene->strip().currentPage(), c.page);
        EXPECT_EQ(tool->getPosition(), home);
        EXPECT_EQ(tool->getZOrder(), 500);
        EXPECT_EQ(imageOf(tool), c.restImage);
        EXPECT_TRUE(scene->settingButton()->isVisible());
        if (c.releaseLine) {
            EXPECT_EQ(plays(c.releaseLine), lines + 1);
        }
    }
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(PageTools, TheOilBottleTiltsFromTheLine550AndSpeaksOncePerDrag) {
    engine::Sprite* bottle = scene->oilBottle();
    down(centreOf(bottle));
    move({400, 549});
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0.f);
    // Over the girl the oil flows just below and right of the finger.
    EXPECT_EQ(scene->oilStream()->getPosition(), window({400, 549}) + engine::Vec2(30, 20));
    EXPECT_EQ(plays("golden liquid drop.mp3"), 0);

    move({400, 550});
    EXPECT_FLOAT_EQ(bottle->getRotation(), 30.f);
    EXPECT_EQ(plays("golden liquid drop.mp3"), 1);
    EXPECT_EQ(plays("i am feeling ticklish.mp3"), 1);
    moves({{400, 500}, {400, 700}, {400, 500}, {400, 800}});
    EXPECT_EQ(plays("golden liquid drop.mp3"), 1);
    EXPECT_FLOAT_EQ(bottle->getRotation(), 30.f);

    // Off the girl (the tilted bottle is wider) the stream is parked.
    move({760, 800});
    EXPECT_EQ(scene->oilStream()->getPosition(), window({12000, 12000}));

    up({760, 800});
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0.f);
    EXPECT_GT(scene->oilStream()->getPositionY(), window({0, 1024}).y);

    // A new drag speaks again.
    use(bottle, {{400, 600}});
    EXPECT_EQ(plays("golden liquid drop.mp3"), 2);
}

TEST_F(PageTools, TheBrushHopsFromHomeAndLandsThereHoweverOftenTheBottleIsTapped) {
    goToPage(2);
    engine::Sprite* brush = scene->brush();
    const engine::Vec2 home = brush->getPosition();
    const engine::Vec2 bottle = centreOf(scene->creamBottle());
    down(bottle);
    EXPECT_EQ(scene->heldTool(), Held::None);
    EXPECT_EQ(plays("selection button.mp3"), 1);
    up(bottle);
    // Taps while the brush is in the air.
    for (int i = 0; i < 3; ++i) {
        seconds(0.25);
        ASSERT_NE(brush->getPosition(), home);
        down(bottle);
        up(bottle);
        EXPECT_LE(brush->numberOfRunningActions(), 1u);
    }
    seconds(1.1);
    EXPECT_EQ(brush->getPosition(), home);
    EXPECT_EQ(brush->numberOfRunningActions(), 0u);
}

TEST_F(PageTools, ABrushTakenUpMidHopFollowsTheFinger) {
    goToPage(2);
    const engine::Vec2 bottle = centreOf(scene->creamBottle());
    down(bottle);
    up(bottle);
    seconds(0.2);
    down(centreOf(scene->brush()));
    ASSERT_EQ(scene->heldTool(), Held::Brush);
    move({400, 500});
    frames(5);
    EXPECT_EQ(scene->brush()->getPosition(), window({400, 500}));
    up({400, 500});
    EXPECT_EQ(scene->brush()->getPosition(), window({286, 173}));
}

} // namespace
} // namespace salon::test

// The strip of one item family: five thumbnails stacked in a sliding layer at the right
// edge, rebuilt without piling up, closed and opened.
#include "activities/shell/ItemStrip.h"

#include "activities/shell/Stage.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/Harness.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/SlidingLayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using salon::test::Harness;

// "hair_thumb_(1).png" .. are 100 by 180 in the pack.
constexpr ItemStripDef kHair{"hair_thumb_(%d).png", -20, -35};
// Unequal factors, used with a window that stretches only sideways, make a mix-up of the two axes
// show in the checks.
constexpr ItemStripDef kSquashed{"hair_thumb_(%d).png", 10, 0, {0.9f, 0.8f}};

// A running scene with one layer to hold the strip, and a record of the thumbnails that fired.
// Each test declares it before its ItemStrip, so it outlives the strip whose handler points back
// at it.
struct StripScreen {
    explicit StripScreen(engine::Size window = {768, 1024}) : h(window), stage(window) {
        engine::Scene* scene = engine::Scene::create();
        screen = engine::Layer::create();
        scene->addChild(screen);
        h.runScene(scene);
        h.stepFrames(1);
    }
    ItemStrip::Handler recorder() {
        // The handler keeps this, so the object must stay where it is while a strip uses it. Tags
        // are the thumbnail numbers 1 to 5, so fired reads as a list of the items tapped.
        return [this](engine::Ref* sender) {
            fired.push_back(dynamic_cast<engine::Node*>(sender)->getTag());
        };
    }
    // The centre of thumbnail n in design points.
    engine::Vec2 centreOf(const ItemStrip& strip, int n) {
        const engine::Rect box = strip.thumbnail(n)->worldBoundingBox();
        return h.toDesign({box.midX(), box.midY()});
    }
    Harness h;
    Stage stage;
    engine::Layer* screen = nullptr;
    std::vector<int> fired;
};

TEST(ItemStrip, StacksFiveScaledThumbnailsInASlidingLayer) {
    struct Case {
        engine::Size window;
        ItemStripDef def;
    };
    for (const Case& c : {Case{{768, 1024}, kHair}, Case{{1536, 1024}, kSquashed}}) {
        SCOPED_TRACE(c.window.width);
        StripScreen s(c.window);
        const float sx = c.window.width / 768, sy = c.window.height / 1024;
        ItemStrip strip;
        SlidingLayer* layer = strip.build(s.screen, s.stage, c.def, s.recorder());
        EXPECT_EQ(layer->getParent(), s.screen);
        EXPECT_EQ(layer->getZOrder(), ItemStrip::kZOrder);
        // The band starts at design x 660 of 768, so 108 design points of it are on screen. In the
        // wide window the left edge is 660 * 2 = 1320.
        EXPECT_EQ(layer->clipRect(), engine::Rect(660 * sx, 200 * sy, 768 * sx, 700 * sy));
        EXPECT_FLOAT_EQ(layer->getPositionX(), 715 * sx);

        MenuPanel* panel = strip.panel();
        ASSERT_EQ(panel->getParent(), layer);
        // The width is not scaled by the window: it is 76800 in both cases.
        EXPECT_FLOAT_EQ(panel->getContentSize().width, 100 * 768);
        // The height counts the picture's full 180 even when the thumbnail is drawn at 0.8 of it,
        // so the factor does not change how far the strip slides.
        EXPECT_FLOAT_EQ(panel->getContentSize().height, 5 * (180 + c.def.heightAdjust) * sy);
        EXPECT_FLOAT_EQ(layer->getContentSize().height,
                        panel->getContentSize().height + layer->spacing());
        for (int n = 1; n <= 5; ++n) {
            engine::MenuItemImage* thumb = strip.thumbnail(n);
            ASSERT_NE(thumb, nullptr);
            EXPECT_EQ(thumb->getTag(), n);
            EXPECT_EQ(thumb->getZOrder(), ItemStrip::kZOrder);
            EXPECT_FLOAT_EQ(thumb->getScaleX(), sx * c.def.factor.x);
            EXPECT_FLOAT_EQ(thumb->getScaleY(), sy * c.def.factor.y);
            if (n > 1) {
                // Item 1 on top; neighbours `spacing` design points apart.
                const float gap =
                    strip.thumbnail(n - 1)->boundingBox().minY() - thumb->boundingBox().maxY();
                // A negative spacing, as in kHair, makes neighbours overlap and the gap come out
                // below zero.
                EXPECT_NEAR(gap, c.def.spacing * sy, 1e-3);
            }
        }
        // A strip is open as soon as it is built; a scene that wants it hidden at first has to
        // close it.
        EXPECT_TRUE(strip.isOpen());
    }
}

TEST(ItemStrip, ThumbnailsFireWhileOpenAndNothingWhileClosed) {
    StripScreen s;
    ItemStrip strip;
    strip.build(s.screen, s.stage, kHair, s.recorder());
    s.h.stepSeconds(1.0);
    // Measured once, after a second for the glide to settle, and used again below so that the taps
    // on the closed and locked strip land on the same spot.
    const engine::Vec2 second = s.centreOf(strip, 2);
    s.h.tap(second.x, second.y);
    EXPECT_EQ(s.fired, std::vector<int>{2});

    strip.close();
    EXPECT_FALSE(strip.isOpen());
    EXPECT_FALSE(strip.thumbnail(2)->isVisible());
    s.h.tap(second.x, second.y);
    EXPECT_EQ(s.fired, std::vector<int>{2});

    strip.open();
    // Being open and taking touches are separate: the strip still shows here but must not fire.
    strip.setTouchable(false); // a scene that locked its touches
    s.h.tap(second.x, second.y);
    EXPECT_EQ(s.fired, std::vector<int>{2});
    strip.setTouchable(true);
    s.h.tap(second.x, second.y);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(s.fired, (std::vector<int>{2, 2}));
}

TEST(ItemStrip, RebuildingReplacesTheOldStripEverywhere) {
    StripScreen s;
    ItemStrip strip;
    strip.build(s.screen, s.stage, kHair, s.recorder());
    s.h.stepFrames(1);
    // Both counts are taken after a frame has run, and each rebuild below gets a frame too, so
    // they are compared at the same point.
    const std::size_t children = s.screen->getChildrenCount();
    const std::size_t handlers = s.h.engine().touchDispatcher().handlerCount();

    // Rebuilding drops the old layer, so a reference is held here to be able to inspect it
    // afterwards.
    engine::RefPtr<SlidingLayer> old(strip.layer());
    for (int i = 0; i < 1000; ++i) {
        strip.build(s.screen, s.stage, kHair, s.recorder());
        s.h.stepFrames(1);
    }
    EXPECT_EQ(s.screen->getChildrenCount(), children);
    EXPECT_EQ(s.h.engine().touchDispatcher().handlerCount(), handlers);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(old->isRunning());
    // Its glide stopped with it.
    const float y = old->getPositionY();
    // A glide still running would pull the layer back within ten frames; staying 300 away shows
    // that nothing moves it.
    old->setPositionY(y + 300);
    s.h.stepFrames(10);
    EXPECT_FLOAT_EQ(old->getPositionY(), y + 300);

    // The new strip starts again from the top of the band.
    EXPECT_NE(strip.layer(), old.get());
    const engine::Vec2 first = s.centreOf(strip, 1);
    s.h.stepSeconds(1.0);
    // The height is read again because the glide may have moved the strip during that second,
    // while x is unchanged. A single 1 in the record shows that none of the replaced strips
    // answers the tap as well.
    s.h.tap(first.x, s.centreOf(strip, 1).y);
    EXPECT_EQ(s.fired, std::vector<int>{1});
}

} // namespace

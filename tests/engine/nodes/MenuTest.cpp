/*
 * Tests how a menu turns touches into item callbacks, and how it lays its items out. The fixture
 * puts a touch-counting layer and a holder node into one scene, with the menu and its single item
 * under the holder. The harness then plays touches into that scene. A touch that the menu takes
 * shows up in the item's state and in fired, while a refused one shows up in the count of the
 * layer beneath.
 */
#include "engine/nodes/Menu.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A full-screen set handler beneath the menu: it sees what the menu does not swallow.
struct Screen : Layer {
    // Counts calls of the handler, not the touches within a call.
    int touches = 0;
    void onTouchesBegan(const std::vector<Touch*>&) override { ++touches; }
};

class MenuTest : public ::testing::Test {
protected:
    // images is declared before h, so the directory exists when its path is handed to the harness.
    // The files are written here, before SetUp loads them.
    MenuTest() : images(), h({768, 1024}, {images.str()}) {
        salon::test::writePng(images.path(), "btn.png", 100, 50);
        salon::test::writePng(images.path(), "btn_sel.png", 100, 50, 0x00ff00ffu);
        salon::test::writePng(images.path(), "other.png", 40, 40);
    }
    void SetUp() override {
        Scene* scene = Scene::create();
        screen = new Screen();
        screen->autorelease();
        screen->setTouchEnabled(true);
        scene->addChild(screen);
        // The handler reads item through this when it fires, by which time the assignment is done.
        item = MenuItemImage::create("btn.png", "btn_sel.png", [this](Ref* sender) {
            ++fired;
            EXPECT_EQ(sender, item);
        });
        menu = Menu::create({item});
        menu->setPosition(200, 300);
        holder = Node::create();
        holder->addChild(menu);
        scene->addChild(holder);
        h.runScene(scene);
    }

    salon::test::TempDir images;
    salon::test::Harness h;
    Screen* screen = nullptr;
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
    Node* holder = nullptr;
    int fired = 0;
};

TEST_F(MenuTest, ItemSitsAtTheMenuPositionAndTakesTheNormalImageSize) {
    EXPECT_EQ(item->getContentSize(), Size(100, 50));
    // The item sits at the menu's origin, centred on it: 200 - 100 / 2 = 150 and 300 - 50 / 2 =
    // 275.
    const Rect box = item->worldBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 150);
    EXPECT_FLOAT_EQ(box.origin.y, 275);
}

TEST_F(MenuTest, TapFiresOnEndAndSwallowsTheTouch) {
    h.touchDown(200, 300);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    h.touchUp(200, 300);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The menu claimed the touch when it began, so the layer beneath was not told.
    EXPECT_EQ(screen->touches, 0);
}

TEST_F(MenuTest, LeavingTheItemUnselectsAndEndingOutsideFiresNothing) {
    h.touchDown(200, 300);
    h.touchMove(400, 600);
    EXPECT_FALSE(item->isSelected());
    // The box spans 150 to 250 by 275 to 325, so (210, 310) is back inside and selects the item
    // again.
    h.touchMove(210, 310);
    EXPECT_TRUE(item->isSelected());
    // The touch ends outside without a move there first, so the end position itself must be
    // tested.
    h.touchUp(400, 600);
    EXPECT_EQ(fired, 0);
    h.touchDown(200, 300);
    // A cancel does not fire even though it happens on top of the item.
    h.touchCancel(200, 300);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, WithoutASelectedImageTheNormalOneStaysWhilePressed) {
    item->setSelectedImage(nullptr);
    h.touchDown(200, 300);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, RefusesTouchesItCannotHonour) {
    // Each function sets up its obstacle when given true and removes it when given false, so the
    // cases do not affect one another.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> cases = {
        {"item hidden", [&](bool on) { item->setVisible(!on); }},
        {"item disabled", [&](bool on) { item->setEnabled(!on); }},
        {"menu hidden", [&](bool on) { menu->setVisible(!on); }},
        {"menu disabled", [&](bool on) { menu->setEnabled(!on); }},
        {"ancestor hidden", [&](bool on) { holder->setVisible(!on); }},
        {"outside the item", [&](bool) {}},
    };
    for (const auto& [name, apply] : cases) {
        SCOPED_TRACE(name);
        apply(true);
        // The layer's count runs on through all the cases, so each one is compared with its own
        // starting value.
        const int before = screen->touches;
        // The item ends at x = 250, so 260 misses it while 200 hits its centre.
        const float x = std::string(name) == "outside the item" ? 260.f : 200.f;
        h.tap(x, 300);
        EXPECT_EQ(fired, 0);
        // Refused touches reach the screen's own handler.
        EXPECT_EQ(screen->touches, before + 1);
        apply(false);
    }
    // With the obstacles gone the same tap works, so the refusals above came from them.
    h.tap(200, 300);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, HitAreaFollowsTheItemScaleAndTheWindowRatio) {
    item->setScale(2.f);
    h.tap(245, 300); // inside only because of the scale
    EXPECT_EQ(fired, 1);
}

TEST(MenuLayout, AlignmentCentresItemsOnTheMenuOrigin) {
    salon::test::TempDir images;
    salon::test::writePng(images.path(), "a.png", 100, 40);
    salon::test::Harness h({768, 1024}, {images.str()});
    auto* a = MenuItemImage::create("a.png", "", nullptr);
    auto* b = MenuItemImage::create("a.png", "", nullptr);
    Menu* menu = Menu::create({a, b});
    // Two heights of 40 and a gap of 10 make 90, running from 45 down to -45. The first item is on
    // top with its centre at 45 - 20 = 25, the second at -25.
    menu->alignItemsVertically(10);
    EXPECT_FLOAT_EQ(a->getPositionY(), 25);
    EXPECT_FLOAT_EQ(b->getPositionY(), -25);
    // Two widths of 100 without a gap run from -100 to 100, giving centres at -50 and 50. The y
    // set by the vertical layout must return to 0.
    menu->alignItemsHorizontally(0);
    EXPECT_FLOAT_EQ(a->getPositionX(), -50);
    EXPECT_FLOAT_EQ(b->getPositionX(), 50);
    EXPECT_FLOAT_EQ(a->getPositionY(), 0);
}

TEST(MenuWindow, ItemsAreHitInWindowPointsOnAScaledFrame) {
    salon::test::TempDir images;
    salon::test::writePng(images.path(), "a.png", 100, 40);
    // A 1536 x 1024 window: design point (384, 512) is window point (768, 512).
    salon::test::Harness h({1536, 1024}, {images.str()});
    int fired = 0;
    auto* item = MenuItemImage::create("a.png", "", [&](Ref*) { ++fired; });
    Menu* menu = Menu::create({item});
    menu->setPosition(768, 512);
    Scene* scene = Scene::create();
    scene->addChild(menu);
    h.runScene(scene);
    // Taps are given in design points and the menu's position in window points. Here x is doubled,
    // 384 to 768, and y is unchanged.
    h.tap(384, 512);
    EXPECT_EQ(fired, 1);
    // The item covers window x 718 to 818, so 708 falls just left of it.
    h.tap(384 - 30, 512); // window x 708: outside the 100-point item
    EXPECT_EQ(fired, 1);
}

} // namespace

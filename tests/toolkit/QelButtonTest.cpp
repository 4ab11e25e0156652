/*
 * Exercises buttons from creation to tap: QelButtonImage makes the item, QelButton puts it in a
 * Menu holder on a layer, and a tap should reach the selector but not the layer beneath. Screen
 * plays both roles, counting the touches that get through to it and the presses reported by the
 * selector. ButtonScreen runs it in a scene; tests that need no touches use a bare AppFixture.
 */
#include "toolkit/QelButton.h"
#include "app/AppFixture.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelButtonImage.h"

#include <gtest/gtest.h>

namespace {

using salon::test::AppFixture;

// A screen layer that counts the touches it still sees and a selector target.
class Screen : public engine::Layer {
public:
    static Screen* create() {
        auto* s = new Screen();
        // Without this the layer would receive no touches, and a zero count would prove nothing
        // about swallowing.
        s->setTouchEnabled(true);
        s->autorelease();
        return s;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { ++touchesSeen; }
    void pressed(engine::Ref* sender) {
        ++presses;
        // Kept as a plain pointer without a retain; the tests only compare it with the button.
        lastSender = sender;
    }
    int touchesSeen = 0;
    int presses = 0;
    engine::Ref* lastSender = nullptr;
};

struct ButtonScreen {
    ButtonScreen() {
        engine::Scene* scene = engine::Scene::create();
        screen = Screen::create();
        scene->addChild(screen);
        app.director().runWithScene(scene);
    }
    // Members are built before the constructor body runs, so the application is up when the scene
    // and the screen are created.
    AppFixture app;
    Screen* screen = nullptr;
};

TEST(QelButton, HolderTakesOnlyTheFirstButtonAndPlacesIt) {
    ButtonScreen s;
    engine::MenuItemImage* first =
        QelButtonImage::imageAdd("play_portrait.png", "", s.screen, &Screen::pressed);
    engine::MenuItemImage* second =
        QelButtonImage::imageAdd("play_portrait.png", "", s.screen, &Screen::pressed);
    // The second button and the closing null are extra arguments; the holder is expected to take
    // the first button only, which leaves the second without a parent.
    engine::Menu* holder = QelButton::btnAdd(first, s.screen, 300, 400, second, nullptr);
    EXPECT_EQ(holder->getParent(), s.screen);
    EXPECT_EQ(holder->getZOrder(), 0);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_EQ(holder->getChildren()[0], first);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(300, 400));
    // The button sits at the holder's origin, so the holder's position alone decides where it
    // appears.
    EXPECT_EQ(holder->convertToWorldSpace(first->getPosition()), engine::Vec2(300, 400));
}

TEST(QelButton, TapActivatesTheSelectorAndSwallowsTheTouch) {
    ButtonScreen s;
    engine::MenuItemImage* button =
        QelButtonImage::imageAdd("play_portrait.png", "", s.screen, &Screen::pressed);
    QelButton::btnAdd(button, s.screen, 300, 400);
    s.app.frames(1);
    s.app.tap({300, 400});
    EXPECT_EQ(s.screen->presses, 1);
    EXPECT_EQ(s.screen->lastSender, button);
    // The layer is touch-enabled and lies under the button, so zero means the holder kept the
    // touch.
    EXPECT_EQ(s.screen->touchesSeen, 0);

    // This point is 400 across and 600 up or down from the button, well clear of it. The layer's
    // count now rises to 1, which confirms that it does receive touches no button takes.
    s.app.tap({700, 1000});
    EXPECT_EQ(s.screen->presses, 1);
    EXPECT_EQ(s.screen->touchesSeen, 1);
}

TEST(QelButtonImage, NormalPictureStaysWhilePressedWithoutASelectedOne) {
    AppFixture app;
    engine::MenuItemImage* button = QelButtonImage::imageAdd("play_portrait.png", "", [](auto) {});
    button->selected();
    // Stops the test here on a null picture, since the next line dereferences it.
    ASSERT_NE(button->getNormalImage(), nullptr);
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    EXPECT_EQ(button->getSelectedImage(), nullptr);
}

TEST(QelButtonImage, ChangesPicturesAndTransform) {
    AppFixture app;
    engine::MenuItemImage* button =
        QelButtonImage::imageAdd("play_portrait.png", "play_portrait.png", [](auto) {});
    // Two different files are used, so a call that changed the wrong picture would show up. The
    // unequal scales 2 and 3 below do the same for mixed-up axes.
    QelButtonImage::changeNormalImage(button, "splash_korvane_portarit.png");
    QelButtonImage::changeSelectedImage(button, "splash_korvane_landscape.png");
    EXPECT_EQ(button->getNormalImage()->imageFile(), "splash_korvane_portarit.png");
    EXPECT_EQ(button->getSelectedImage()->imageFile(), "splash_korvane_landscape.png");
    QelButtonImage::applyScaleX(button, 2);
    QelButtonImage::applyScaleY(button, 3);
    QelButtonImage::applyAnchorPoint(button, 0, 0);
    QelButtonImage::applyTag(button, 42);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
    EXPECT_FLOAT_EQ(button->getScaleY(), 3);
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(button->getTag(), 42);
}

} // namespace

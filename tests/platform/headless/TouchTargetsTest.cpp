/*
 * Builds one scene that mixes touchable nodes with ones a player could not touch, then collects
 * the targets from it. Only the scaled sprite and the menu item may remain, each named by its
 * picture and carrying its box in scene coordinates.
 */
#include "platform/headless/TouchTargets.h"

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::headless {
namespace {

TEST(TouchTargets, WhatAPlayerCouldTouchAndNothingElse) {
    salon::test::TempDir dir;
    for (const auto& [name, w, h] : {std::tuple{"tool.png", 60, 40},
                                     {"bg.png", 768, 1024},
                                     {"btn.png", 50, 50},
                                     {"btn-on.png", 50, 50}}) {
        salon::test::writePng(dir.path(), name, w, h);
    }
    // The design size equals the size of bg.png, so that sprite covers the whole screen.
    salon::test::Harness h({768, 1024}, {dir.str()});
    Scene* scene = Scene::create();
    const auto add = [&](Node* parent, const char* image, Vec2 at) {
        Sprite* s = Sprite::create(image);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    };
    add(scene, "bg.png", {384, 512});                  // a background: left out
    Sprite* tool = add(scene, "tool.png", {100, 100}); // shown: counts
    tool->setScale(2);
    add(scene, "tool.png", {12000, 12000}); // parked off screen
    Node* hidden = Node::create();
    // Only the parent is hidden; the sprite below keeps its own visible flag, so the parents have
    // to be looked at too.
    hidden->setVisible(false);
    scene->addChild(hidden);
    add(hidden, "tool.png", {300, 300});   // under a hidden node
    add(scene, "missing.png", {400, 400}); // an empty sprite: no area
    MenuItemImage* item = MenuItemImage::create("btn.png", "btn-on.png", [](Ref*) {});
    Menu* menu = Menu::create({item});
    menu->setPosition(600, 900);
    scene->addChild(menu);
    h.runScene(scene);

    const auto targets = TouchTargets::collect(scene, {768, 1024});
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].key, "tool.png");
    EXPECT_FLOAT_EQ(targets[0].box.size.width, 120);
    // The 60 x 40 picture at scale 2 is 120 wide and centred on x 100, so its left edge is 100 -
    // 60 = 40.
    EXPECT_FLOAT_EQ(targets[0].box.origin.x, 40);
    EXPECT_EQ(targets[1].key, "btn.png") << "a menu item counts once, named by its picture";
    EXPECT_TRUE(targets[1].box.containsPoint({600, 900}));
}

} // namespace
} // namespace engine::headless

#pragma once

// A running screen for the button holders, the item strip and the scroll view: a
// full-screen set handler that counts the touches left to it, and plain buttons of a
// chosen size that record their tag when they fire.

#include "app/AppFixture.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItem.h"
#include "engine/touch/TouchPhase.h"

#include <vector>

namespace salon::test {

class CountingScreen : public engine::Layer {
public:
    static CountingScreen* create() {
        auto* s = new CountingScreen();
        s->autorelease();
        s->setTouchEnabled(true);
        return s;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { ++began; }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override { ++ended; }
    int began = 0;
    int ended = 0;
};

class HolderFixture {
public:
    HolderFixture() : HolderFixture(engine::Size{768.f, 1024.f}) {}
    explicit HolderFixture(engine::Size window) : app(window) {
        engine::Scene* scene = engine::Scene::create();
        screen = CountingScreen::create();
        scene->addChild(screen);
        app.director().runWithScene(scene);
        app.frames(1);
    }

    // A w by h button centred on `at` in its holder's space; firing records its tag.
    engine::MenuItem* button(int tag, engine::Vec2 at, engine::Size size = {100.f, 100.f}) {
        engine::MenuItem* b =
            engine::MenuItem::create([this, tag](engine::Ref*) { fired.push_back(tag); });
        b->setContentSize(size);
        b->setPosition(at);
        b->setTag(tag);
        return b;
    }

    // One phase of finger `id` at a window point, then one frame.
    void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 0) {
        app.director().queueTouches(phase,
                                    {engine::TouchPoint{id, app.director().convertToUI(at)}});
        app.frames(1);
    }
    void down(engine::Vec2 at, int id = 0) { touch(engine::TouchPhase::Began, at, id); }
    void move(engine::Vec2 at, int id = 0) { touch(engine::TouchPhase::Moved, at, id); }
    void up(engine::Vec2 at, int id = 0) { touch(engine::TouchPhase::Ended, at, id); }
    void cancel(engine::Vec2 at, int id = 0) { touch(engine::TouchPhase::Cancelled, at, id); }
    void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }

    AppFixture app;
    CountingScreen* screen = nullptr;
    std::vector<int> fired;
};

} // namespace salon::test

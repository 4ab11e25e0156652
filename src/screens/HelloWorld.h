#pragma once

#include "engine/core/Geometry.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
} // namespace engine

// The title screen, the game's home: the title, four girls on a stage and a sound switch.
// Tapping a girl (from 2.5 s on) stores her in `character_no`; she shakes and steps
// forward, the others shrink back, and the activity select screen follows 3.2 s (girl 1)
// or 3.5 s later. Every visit resets the fifteen item choices.
class HelloWorld : public engine::Layer {
public:
    static constexpr int kGirls = 4;

    // A new scene holding a new title layer.
    static engine::Scene* scene();
    static HelloWorld* create();

    std::string className() const override { return "HelloWorld"; }

    // The title jingle and pulse: 1.5 s after creation and on every title tap.
    void Title(engine::Ref* sender = nullptr);
    // 0.001 s after creation: sound switch off, breathing and touch scheduled.
    void Screen_Open();
    // The girls breathe without end.
    void char_scale_effect();
    // Touch on for the layer and both buttons.
    void touchEnable();
    // The sound switch.
    void sound(engine::Ref* sender = nullptr);
    // After the chosen girl's animation: leave 2.0 s later.
    void send_to_levelScreen();
    // The activity select screen.
    void goto_level();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // The host's back operation.
    void onBackKey() override;

    // Girl k and her hit area (1..4), null otherwise.
    engine::Sprite* girl(int k) const;
    engine::Sprite* hitArea(int k) const;
    engine::MenuItemImage* titleButton() const { return m_titleBtn; }
    engine::Menu* titleMenu() const { return m_titleMenu; }
    engine::MenuItemImage* soundButton() const { return m_soundBtn; }
    engine::Menu* soundMenu() const { return m_soundMenu; }

private:
    HelloWorld() = default;
    void build();
    void chooseGirl(int k);
    engine::Vec2 windowPoint(const std::vector<engine::Touch*>& touches) const;

    engine::Size m_win;
    engine::Sprite* m_background = nullptr;
    engine::MenuItemImage* m_titleBtn = nullptr;
    engine::Menu* m_titleMenu = nullptr;
    engine::Sprite* m_girl[kGirls] = {};
    engine::Sprite* m_hit[kGirls] = {};
    engine::MenuItemImage* m_soundBtn = nullptr;
    engine::Menu* m_soundMenu = nullptr;
};

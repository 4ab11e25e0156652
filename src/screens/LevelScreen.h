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

// The activity select screen: six activity icons in two columns that pop up and spin
// once, a back button to the title screen. A tap on an icon (from 1.8 s on) starts that
// activity with the chosen girl.
class LevelScreen : public engine::Layer {
public:
    static constexpr int kIcons = 6;

    // A new scene holding a new select layer.
    static engine::Scene* scene();
    static LevelScreen* create();

    std::string className() const override { return "LevelScreen"; }

    // 0.3 s after creation: the icons grow and spin; touch follows 1.5 s later.
    void Button_effect();
    void TouchEnable();
    // Starts activity k (1..6): the icon wobbles and the activity's scene replaces this one.
    void level_selected_effect(int k);
    // The back button: a click and the title screen.
    void Back(engine::Ref* sender = nullptr);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // The title screen at once, without a click.
    void onBackKey() override;

    // Icon k (1..6), null otherwise.
    engine::Sprite* icon(int k) const;
    engine::MenuItemImage* backButton() const { return m_backBtn; }
    engine::Menu* backMenu() const { return m_backMenu; }
    // The last touch point, in window points.
    const engine::Vec2& lastTouch() const { return m_touch; }

    // The scene icon k starts; null outside 1..6.
    static engine::Scene* activityScene(int k);

private:
    LevelScreen() = default;
    void build();
    void storeTouch(const std::vector<engine::Touch*>& touches);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_icon[kIcons] = {};
    engine::MenuItemImage* m_backBtn = nullptr;
    engine::Menu* m_backMenu = nullptr;
    engine::Vec2 m_touch;
};

#pragma once

#include "engine/core/Geometry.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
class Sprite;
class Touch;
} // namespace engine

// The first screen of every launch: the maker's splash picture and a play button. A tap
// on the button starts the background music and moves on to the title screen. The layer
// also applies the host's first screen-fit value to itself.
class SplashActivity : public engine::Layer {
public:
    // A new scene holding a new splash layer.
    static engine::Scene* scene();
    static SplashActivity* create();

    std::string className() const override { return "SplashActivity"; }

    // Every frame: a pending screen-fit value squeezes the layer towards its top edge.
    void ScaleMyViewBottomAds(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    // The last touch point in the layer's own coordinates.
    const engine::Vec2& lastTouch() const { return m_touch; }
    // Null on a square window, which gets no pictures.
    engine::Sprite* splashSprite() const { return m_splash; }
    engine::Sprite* playSprite() const { return m_play; }

private:
    SplashActivity() = default;
    void build();
    void storeTouch(const std::vector<engine::Touch*>& touches);

    engine::Size m_win;
    float m_sx = 1.f;
    float m_sy = 1.f;
    engine::Sprite* m_splash = nullptr;
    engine::Sprite* m_play = nullptr;
    engine::Vec2 m_touch;
};

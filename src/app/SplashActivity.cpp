/*
 * Builds the splash for the window's shape and waits there for a tap. build() picks the picture
 * and button position once; afterwards a scheduled function looks for a pending fit value in the
 * shared state, and the touch handlers keep the newest point in m_touch. Lifting a finger over the
 * button starts the music and replaces this scene with HelloWorld's.
 */
#include "app/SplashActivity.h"

#include "base/Layout.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/actions/ScaleTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"
#include "host/demoClass.h"
#include "screens/HelloWorld.h"

#include <cmath>

engine::Scene* SplashActivity::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

SplashActivity* SplashActivity::create() {
    auto* layer = new SplashActivity();
    layer->build();
    layer->autorelease();
    return layer;
}

void SplashActivity::build() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    m_win = engine::Engine::current().director().getWinSize();

    demoClass::QelPromotion_HideMoreButton();

    // The pictures come in a portrait and a landscape cut, each on its own design size;
    // a square window shows neither.
    const char* picture = nullptr;
    engine::Vec2 play;
    if (m_win.height > m_win.width) {
        const engine::Vec2 f = Layout::factors(m_win);
        m_sx = f.x;
        m_sy = f.y;
        picture = "splash_korvane_portarit.png";
        // Design point times the axis factor: a 1080 by 1920 window has factors 1.40625 and 1.875,
        // which puts the button at about (559.7, 442.5).
        play = {398 * m_sx, 236 * m_sy};
    } else if (m_win.width > m_win.height) {
        const engine::Vec2 f = Layout::landscapeFactors(m_win);
        m_sx = f.x;
        m_sy = f.y;
        picture = "splash_korvane_landscape.png";
        play = {538 * m_sx, 203 * m_sy};
    }
    if (picture) {
        m_splash = engine::Sprite::create(picture);
        m_splash->setPosition(m_win.width / 2, m_win.height / 2);
        m_splash->setScaleX(m_sx);
        m_splash->setScaleY(m_sy);
        addChild(m_splash, 0);

        m_play = engine::Sprite::create("play_portrait.png");
        m_play->setPosition(play);
        m_play->setScaleX(m_sx);
        m_play->setScaleY(m_sy);
        addChild(m_play, 0);
    }

    // Scheduled outside the picture branches, so a square window takes a fit value too.
    schedule("ScaleMyViewBottomAds", [this](float dt) { ScaleMyViewBottomAds(dt); });
}

void SplashActivity::ScaleMyViewBottomAds(float) {
    if (!IsScaleWithAnimation) {
        return;
    }
    setAnchorPoint({0.5f, 1.0f});
    // Truncated towards zero and made positive, so a negative value still gives a
    // picture the right way up.
    const float s = std::fabs(std::trunc(ScalePixels)) / 100.f;
    // Only the height changes: a ScalePixels of -87.6 truncates to -87, becomes 87 and gives a Y
    // scale of 0.87, reached in half a second.
    runAction(engine::ScaleTo::create(0.5f, 1.0f, s));
    // Makes the request one-shot; left set, the flag would start another half-second action on
    // each call.
    IsScaleWithAnimation = false;
}

void SplashActivity::storeTouch(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const engine::Vec2 gl =
        engine::Engine::current().director().convertToGL(touches.front()->getLocationInView());
    // The button's bounding box is in the layer's coordinates, so the point must be too; the hit
    // test then still holds while the layer is squeezed.
    m_touch = convertToNodeSpace(gl);
}

void SplashActivity::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void SplashActivity::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void SplashActivity::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    storeTouch(touches);
    // Only the point of release counts, wherever the touch began. The null test covers the square
    // window.
    if (m_play && m_play->boundingBox().containsPoint(m_touch)) {
        engine::Engine& eng = engine::Engine::current();
        // Started whatever the sound switch says; the later screens' toggles pause it.
        eng.audio().playBackgroundMusic("twinkla makeover BGM.mp3", true);
        eng.audio().setBackgroundMusicVolume(0.2f);
        eng.director().replaceScene(HelloWorld::scene());
        engine::log("method called");
    }
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(m_touch.x),
                static_cast<double>(m_touch.y));
}

void SplashActivity::onBackKey() {
    demoClass::getInstance();
}

/*
 * Runs the shared life of an activity scene, from creation through the settings panel to leaving.
 * init() lays down the frame and calls the activity's hooks in between, with touch off until a
 * timer runs TouchEnable(). Setting() opens and closes the panel by moving two menus in and out of
 * view, and scheduled callbacks under string keys turn input back on. The sound switch works on
 * the shared flag music, so its state carries over from scene to scene. Loop ids collected by
 * playLoop() are stopped in onExit().
 */
#include "activities/shell/ActivityScene.h"

#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "host/GoogleAnalytics.h"
#include "host/demoClass.h"
#include "screens/LevelScreen.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelNavigation.h"
#include "toolkit/QelSound.h"

#include <algorithm>

namespace {

// The snow is drawn over the menus, and the menus over the background; a node an activity adds
// with a z-order above 10 covers the settings buttons.
constexpr int kMenuZOrder = 10;
constexpr int kBackgroundZOrder = 1;
constexpr int kSnowZOrder = 5000;
// Far below the screen: where the panel's menus wait before the first opening.
constexpr float kHiddenMenuY = -1000000.f;
// Off the screen: where a closed panel's menus go.
constexpr float kParkedMenuXY = 12000.f;

} // namespace

// The row is kept by reference and read long after creation, so it must outlive the scene.
ActivityScene::ActivityScene(const ActivitySceneInfo& info) : m_info(info) {}

// A null layer, which make() returns when creation fails, gives an empty scene rather than a null
// one.
engine::Scene* ActivityScene::wrapInScene(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) {
        scene->addChild(layer);
    }
    return scene;
}

bool ActivityScene::init() {
    demoClass::QelPromotion_ShowHomeScreenPopup(false);

    // The back key works from the start, while touches wait for the TouchEnable timer below.
    setKeypadEnabled(true);
    setTouchEnabled(false);

    // The previous screen's effects must not talk over this scene's line.
    QelSound::stopAllEffects();
    QelSound::playEffect(m_info.spokenLine);

    // The stage has to exist before the hooks run: sx(), sy() and designPoint() all read it.
    m_stage = Stage(engine::Engine::current().director().getWinSize());
    m_panelOpen = false;
    initActivityState();

    // A little larger than the window, so no edge shows when the scene is squeezed.
    const engine::Vec2 centre = designPoint(384, 512);
    // The margins are added to the ratios, not multiplied: in a 768 x 1024 window the picture is
    // drawn at 1.27 by 1.4.
    m_background = QelImage::imageAdd(this, m_info.background, centre.x, centre.y);
    QelImage::applyScaleX(m_background, sx() + 0.27f);
    QelImage::applyScaleY(m_background, sy() + 0.4f);
    reorderChild(m_background, kBackgroundZOrder);

    // Zero means no character has been chosen yet; the builders called next get a usable number.
    if (character_no == 0) {
        character_no = 1;
    }

    buildActivity();
    setting_button_design();

    addActivityNodes();
    engine::ParticleSystem* snow = engine::ParticleSystem::create("snow_partical1.plist");
    snow->setPosition(designPoint(768, 1024));
    snow->setScaleX(sx());
    snow->setScaleY(sy());
    addChild(snow, kSnowZOrder);
    addNodesAfterAmbient();

    // Keyed on the layer, so the timer goes with it if the player leaves during the intro.
    scheduleOnce(
        "TouchEnable", [this](float) { TouchEnable(); }, m_info.touchEnableDelay);
    // Only possible after setting_button_design(), which creates the menu. The layer's own touch
    // switch does not cover it, hence the separate call here and in TouchEnable().
    m_settingMenu->setTouchEnabled(false);

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics(m_info.analyticsName);
    return true;
}

engine::Vec2 ActivityScene::hiddenMenuPosition() const {
    if (m_info.panelMenusStartAtOrigin) {
        return {0.f, 0.f};
    }
    return designPoint(0.f, kHiddenMenuY);
}

// The level and sound menus are built at the hidden position with invisible pictures; Setting()
// later brings them in. The settings menu is made at the origin and placed once its button has a
// centred anchor, so the flip folds around the middle of the picture.
void ActivityScene::setting_button_design() {
    const engine::Vec2 hidden = hiddenMenuPosition();
    const auto scaleButton = [this](engine::MenuItemImage* button) {
        if (m_info.settingsScalePerAxis) {
            QelButtonImage::applyScaleX(button, sx());
            QelButtonImage::applyScaleY(button, sy());
        } else {
            QelButtonImage::applyScale(button, meanRatio());
        }
    };

    m_levelBtn = QelButtonImage::imageAdd("level.png", "level.png", this, &ActivityScene::Level);
    m_levelMenu = QelButton::btnAdd(m_levelBtn, this, hidden.x, hidden.y);
    reorderChild(m_levelMenu, kMenuZOrder);
    scaleButton(m_levelBtn);

    m_soundBtn =
        QelButtonImage::imageAdd("sound-off.png", "sound-off.png", this, &ActivityScene::Sound);
    m_soundMenu = QelButton::btnAdd(m_soundBtn, this, hidden.x, hidden.y);
    reorderChild(m_soundMenu, kMenuZOrder);
    scaleButton(m_soundBtn);
    // The button is built with its "off" picture, so a scene entered with music on has to swap
    // both pictures and restore volume and music itself.
    if (music) {
        QelButtonImage::changeNormalImage(m_soundBtn, "sound-on.png");
        QelButtonImage::changeSelectedImage(m_soundBtn, "sound-on.png");
        QelSound::applyEffectsVolume(1.0f);
        QelSound::resumeMusic();
    }

    m_settingBtn =
        QelButtonImage::imageAdd("setting.png", "setting.png", this, &ActivityScene::Setting);
    m_settingMenu = QelButton::btnAdd(m_settingBtn, this, 0.f, 0.f);
    reorderChild(m_settingMenu, kMenuZOrder);
    scaleButton(m_settingBtn);

    QelButtonImage::applyAnchorPoint(m_settingBtn, 0.5f, 0.5f);
    m_levelBtn->setVisible(false);
    m_soundBtn->setVisible(false);
    m_settingMenu->setPosition(designPoint(85, 930));
    runFlip(m_settingBtn, sx() - 0.02f, sy() - 0.1f);
}

// Takes 1.2 s: the height shrinks to 0 in 0.5 s, stays flat for 0.2 s, then the picture grows to
// the end scale in 0.5 s. The width only settles at sx() during the fold.
void ActivityScene::runFlip(engine::MenuItemImage* button, float endScaleX, float endScaleY) {
    QelButtonImage::applyAction(
        button, QelSequence::applySequence(
                    QelScaleTo::applyScale(0.5f, sx(), 0.f), QelDelayTime::applyDelayTime(0.2f),
                    QelScaleTo::applyScale(0.5f, endScaleX, endScaleY), nullptr));
}

void ActivityScene::Setting(engine::Ref*) {
    QelSound::playEffect("setting button.mp3");
    m_levelBtn->setVisible(true);
    m_soundBtn->setVisible(true);

    // One press per flip: the menu is deaf until the panel's animation is over.
    m_settingMenu->setTouchEnabled(false);
    // Level() cancels this timer by the same key, so the two strings must match.
    scheduleOnce(
        "setting_btn_touchEnable", [this](float) { setting_btn_touchEnable(); },
        kSettingsLockSeconds);

    // The positions are set before the flips start, so the buttons unfold in place below the
    // settings button at y 930.
    if (!m_panelOpen) {
        m_levelMenu->setPosition(designPoint(85, 790));
        m_soundMenu->setPosition(designPoint(85, 660));
        runFlip(m_levelBtn, sx() - 0.02f, sy() - 0.1f);
        runFlip(m_soundBtn, sx() - 0.02f, sy() - 0.1f);
        m_panelOpen = true;
        return;
    }

    runFlip(m_levelBtn, meanRatio(), meanRatio());
    runFlip(m_soundBtn, meanRatio(), meanRatio());
    // Leave while the pictures are still folded flat.
    const engine::Vec2 parked = designPoint(kParkedMenuXY, kParkedMenuXY);
    // The wait of 0.6 s and the move of 0.1 s fall inside the flat phase, which runs from 0.5 s to
    // 0.7 s. The move is also over before the 1.1 s lock ends, so it cannot drag away a panel that
    // is opened again.
    for (engine::Menu* menu : {m_levelMenu, m_soundMenu}) {
        QelButton::applyAction(menu, QelSequence::applySequence(
                                         QelDelayTime::applyDelayTime(0.6f),
                                         QelMoveTo::applyMove(0.1f, parked.x, parked.y), nullptr));
    }
    m_panelOpen = false;
}

void ActivityScene::Sound(engine::Ref*) {
    // The volume goes up before the click is played; at volume 0 the click would be lost.
    if (!music) {
        QelButtonImage::changeNormalImage(m_soundBtn, "sound-on.png");
        QelSound::applyEffectsVolume(1.0f);
        QelSound::resumeMusic();
        if (m_info.soundClick) {
            QelSound::playEffect("Button_press.m4a");
        }
        music = true;
        return;
    }
    // Clicked before the effects fall silent, so the click is still heard.
    if (m_info.soundClick) {
        QelSound::playEffect("Button_press.m4a");
    }
    QelButtonImage::changeNormalImage(m_soundBtn, "sound-off.png");
    QelSound::applyEffectsVolume(0.0f);
    QelSound::pauseMusic();
    music = false;
}

// Input is shut off first, then the activity's hook runs, and the screen changes 2 s later, which
// leaves time for whatever levelPressed() starts.
void ActivityScene::Level(engine::Ref*) {
    QelSound::playEffect("Button_press.m4a");
    m_settingMenu->setTouchEnabled(false);
    m_levelMenu->setTouchEnabled(false);
    m_soundMenu->setTouchEnabled(false);
    setTouchEnabled(false);
    // A settings press just before would switch the settings button back on while the
    // scene waits to leave.
    unschedule("setting_btn_touchEnable");
    levelPressed();
    scheduleOnce(
        "send_to_level", [this](float) { send_to_level(); }, kLeaveDelaySeconds);
}

void ActivityScene::send_to_level() {
    QelNavigation::presentView(LevelScreen::scene());
}

void ActivityScene::TouchEnable() {
    setTouchEnabled(true);
    m_settingMenu->setTouchEnabled(true);
}

void ActivityScene::setting_btn_touchEnable() {
    m_settingMenu->setTouchEnabled(true);
}

// Only the pictures change; m_panelOpen and the menu positions stay, so the panel keeps its state
// through a drag.
void ActivityScene::setting_btn_hide() {
    if (!m_info.hidesSettingsWhileDragging) {
        return;
    }
    m_settingBtn->setVisible(false);
    m_levelBtn->setVisible(false);
    m_soundBtn->setVisible(false);
}

void ActivityScene::setting_btn_show() {
    if (!m_info.hidesSettingsWhileDragging) {
        return;
    }
    m_settingBtn->setVisible(true);
    m_levelBtn->setVisible(true);
    m_soundBtn->setVisible(true);
}

void ActivityScene::create_complete_particle() {
    if (!m_info.hasBurst) {
        return;
    }
    QelSound::playEffect("Sound Particle.m4a");
    engine::ParticleSystem* burst = engine::ParticleSystem::create("ToolFinish_phase1.plist");
    // A finished burst stays in the tree until the scene goes (an activity may let it go).
    burst->setAutoRemoveOnFinish(false);
    burst->setPosition(designPoint(384, 512));
    burst->setScaleX(sx());
    burst->setScaleY(sy());
    addChild(burst, m_info.burstZOrder);
    // Held weakly: once an activity lets the burst remove itself, completeParticle() returns null
    // instead of a dangling pointer.
    m_completeParticle = burst;
}

void ActivityScene::onBackKey() {
    engine::Engine::current().director().replaceScene(LevelScreen::scene());
}

// m_loopCount counts starts and may exceed the array, so it is capped: after 9 loops, 8 ids are
// stopped. The cap also keeps unfilled slots from being read.
void ActivityScene::onExit() {
    for (std::size_t i = 0; i < std::min(m_loopCount, kLoopCapacity); ++i) {
        QelSound::stopEffect(m_loops[i]);
    }
    m_loopCount = 0;
    engine::Layer::onExit();
}

// The array is a ring: the ninth loop lands in slot 8 % 8 = 0 and replaces the first id. An id of
// 0 is returned but not stored.
unsigned ActivityScene::playLoop(const std::string& file) {
    const unsigned id = QelSound::playEffect(file, true);
    if (id != 0) {
        m_loops[m_loopCount % kLoopCapacity] = id;
        ++m_loopCount;
    }
    return id;
}

// Resetting the count is enough; old ids stay in the array but are not read before being
// overwritten.
void ActivityScene::stopAllSounds() {
    QelSound::stopAllEffects();
    m_loopCount = 0;
}

/*
 * Builds the six-icon select layer, animates the icons in and turns the first tap on one into a
 * scene change. Control runs on two timers: build() places the icons at scale 0 and schedules
 * Button_effect(), which starts their animation and schedules TouchEnable(). From then on
 * onTouchesBegan() converts the touch, tests it against the icons and passes the hit number to
 * level_selected_effect(), which asks activityScene() for the next scene. Icon numbers are 1-based
 * in the calls and 0-based in the tables.
 */
#include "screens/LevelScreen.h"

#include "base/Layout.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "engine/touch/Touch.h"
#include "host/GoogleAnalytics.h"
#include "host/demoClass.h"
#include "screens/ActivityFactories.h"
#include "screens/HelloWorld.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelNavigation.h"
#include "toolkit/QelSound.h"

namespace {

// The position is in design points and goes through Layout::point() in build(); z is the icon's
// drawing order in the layer.
struct IconRow {
    const char* image;
    float x;
    float y;
    int z;
};

// Row order is the activity number: row 0 is icon 1, and activityScene(1) calls factory 0. Moving
// a row here without moving its factory makes an icon open another activity.
constexpr IconRow kIconRows[LevelScreen::kIcons] = {
    {"makeover_1.png", 224, 772, 200}, {"makeup_2.png", 543, 772, 2},
    {"hair-spa_3.png", 224, 485, 2},   {"back-spa_4.png", 543, 485, 2},
    {"hair-salon_5.png", 224, 199, 2}, {"dressup_6.png", 543, 199, 2},
};

} // namespace

engine::Scene* LevelScreen::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The layer is autoreleased, so the caller has to add it to a parent, as scene() does, before the
// pool is drained.
LevelScreen* LevelScreen::create() {
    auto* layer = new LevelScreen();
    layer->build();
    layer->autorelease();
    return layer;
}

engine::Scene* LevelScreen::activityScene(int k) {
    // An icon without an activity (or the other way round) opens nothing.
    const bool listed =
        k >= 1 && k <= kIcons && static_cast<std::size_t>(k) <= kActivityFactories.size();
    // The factory runs only for a listed k, so k = 6 reads index 5 while 0 and 7 give null without
    // touching the array.
    return listed ? kActivityFactories[static_cast<std::size_t>(k - 1)]() : nullptr;
}

void LevelScreen::build() {
    demoClass::ShowFullScreenAd();
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::QelPromotion_ShowMoreButton();

    // Touch stays off while the icons are missing or growing; TouchEnable() turns it on 0.3 + 1.5
    // = 1.8 s later.
    setTouchEnabled(false);
    setKeypadEnabled(true);

    engine::log("selected character_no = %d", character_no);
    // Zero means no girl was chosen, so the first one stands in and the shared value is never 0
    // once this screen is built.
    if (character_no == 0) {
        character_no = 1;
    }

    const engine::Vec2 centre = Layout::point(384, 512);
    m_background = QelImage::imageAdd(this, "MainScreen_bg.png", centre.x, centre.y);
    QelImage::applyScaleX(m_background, Layout::stretchX());
    QelImage::applyScaleY(m_background, Layout::stretchY());
    // Order 1 keeps the background below the icons and the back button, which start at 2; the snow
    // at 5000 covers them all.
    reorderChild(m_background, 1);

    for (int k = 0; k < kIcons; ++k) {
        const IconRow& row = kIconRows[k];
        const engine::Vec2 at = Layout::point(row.x, row.y);
        m_icon[k] = QelImage::imageAdd(this, row.image, at.x, at.y);
        // Scale 0 hides the icon until Button_effect() scales it up.
        QelImage::applyScale(m_icon[k], 0.f);
        reorderChild(m_icon[k], row.z);
    }

    m_backBtn = QelButtonImage::imageAdd("back.png", "back.png", this, &LevelScreen::Back);
    QelButtonImage::applyScale(m_backBtn, Layout::meanScale());
    const engine::Vec2 back = Layout::point(670, 935);
    m_backMenu = QelButton::btnAdd(m_backBtn, this, back.x, back.y);
    reorderChild(m_backMenu, 2);

    engine::ParticleSystem* snow = engine::ParticleSystem::create("snow_partical1.plist");
    const engine::Vec2 corner = Layout::point(768, 1024);
    snow->setPosition(corner);
    snow->setScaleX(Layout::stretchX());
    snow->setScaleY(Layout::stretchY());
    addChild(snow, 5000);

    setScaleX(getScaleX() + 0.05f);

    scheduleOnce(
        "Button_effect", [this](float) { Button_effect(); }, 0.3f);

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Level_Screen");
}

engine::Sprite* LevelScreen::icon(int k) const {
    return k >= 1 && k <= kIcons ? m_icon[k - 1] : nullptr;
}

// Each icon's sequence lasts 0.5 + 0.2 + 0.5 + 0.5 = 1.7 s, so touch, on after 1.5 s, comes back
// 0.2 s before the spin ends.
void LevelScreen::Button_effect() {
    for (int k = 0; k < kIcons; ++k) {
        // Neighbours turn in opposite directions: icons 1, 3, 5 clockwise.
        const float s = k % 2 == 0 ? 1.f : -1.f;
        // Both scale steps are uniform, and the second sets the final size. The turn goes to 180
        // and then by another 180 degrees, a full circle that leaves the icon upright.
        QelImage::applyAction(m_icon[k], QelSequence::applySequence(
                                             QelScaleTo::applyScale(0.5f, Layout::stretchX(1.1f)),
                                             QelScaleTo::applyScale(0.2f, Layout::stretchY()),
                                             QelRotateTo::applyRotate(0.5f, s * 180.f),
                                             QelRotateBy::applyRotate(0.5f, s * 180.f), nullptr));
    }
    scheduleOnce(
        "TouchEnable", [this](float) { TouchEnable(); }, 1.5f);
}

void LevelScreen::TouchEnable() {
    setTouchEnabled(true);
}

// Only the first touch counts, and an empty list keeps the previous point.
void LevelScreen::storeTouch(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) {
        m_touch =
            engine::Engine::current().director().convertToGL(touches.front()->getLocationInView());
    }
}

void LevelScreen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // Without this return an empty list would test the point left by an earlier touch and could
    // start an activity.
    if (touches.empty()) {
        return;
    }
    storeTouch(touches);
    for (int k = 1; k <= kIcons; ++k) {
        if (icon(k)->boundingBox().containsPoint(m_touch)) {
            level_selected_effect(k);
            // The lowest-numbered icon containing the point wins, and one touch starts at most one
            // activity.
            return;
        }
    }
}

void LevelScreen::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void LevelScreen::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void LevelScreen::level_selected_effect(int k) {
    engine::Sprite* chosen = icon(k);
    if (!chosen) {
        return;
    }
    // Switched off first, so that a second tap on the layer cannot start another activity during
    // the change.
    setTouchEnabled(false);
    demoClass::QelPromotion_HideMoreButton();
    // The wobble takes 0.4 s but is only started here; the next scene is requested in the same
    // call, without waiting for it.
    QelImage::applyAction(chosen, QelSequence::applySequence(QelRotateTo::applyRotate(0.2f, 30.f),
                                                             QelRotateTo::applyRotate(0.2f, -30.f),
                                                             nullptr));
    QelSound::playEffect("Button_press.m4a");
    QelNavigation::presentView(activityScene(k));
}

void LevelScreen::Back(engine::Ref*) {
    QelSound::playEffect("Button_press.m4a");
    QelNavigation::presentView(HelloWorld::scene());
}

// Replaces the scene through the director directly, where Back() goes through QelNavigation; both
// build a new title scene.
void LevelScreen::onBackKey() {
    engine::Engine::current().director().replaceScene(HelloWorld::scene());
}

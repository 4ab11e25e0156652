/*
 * Runs the home screen, where the player picks one of four girls and is taken to the level screen.
 * `build` lays out the sprites and menus and starts two timers, which lead through the opening to
 * `touchEnable`; until then the layer ignores touches. A touch is tested against hidden sprites,
 * and `chooseGirl` records the choice in character_no, animates the girls and starts the chain
 * `send_to_levelScreen`, `goto_level`. The `music` flag decides how the sound button starts and is
 * flipped by `sound`. Girls are numbered from 1, while the arrays holding them start at 0.
 */
#include "screens/HelloWorld.h"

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
#include "screens/LevelScreen.h"
#include "toolkit/QelActionEffects.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelNavigation.h"
#include "toolkit/QelSound.h"

namespace {

// A sprite's image, its position as given to Layout::point, and its z order in the layer.
struct Placed {
    const char* image;
    float x;
    float y;
    int z;
};

// In the order they are added: girl 2 first, so girl 1 (z 5) stands in front.
constexpr Placed kGirlRows[] = {
    {"mainScreen_character_2.png", 685, 125, 2},
    {"mainScreen_character_1.png", 430, -15, 5},
    {"mainScreen_character_3.png", 385, 410, 2},
    {"mainScreen_character_4.png", 180, 200, 2},
};
// Runs parallel to kGirlRows: entry i is the number of the girl in row i, so a change of order
// there must be made here too.
constexpr int kGirlNumber[] = {2, 1, 3, 4};

struct HitRow {
    float x;
    float y;
    float scaleX; // times W / 768; the height is always H / 1024 times 0.8
};

// Unlike kGirlRows, these are in order of girl number: the first row belongs to girl 1.
constexpr HitRow kHitRows[HelloWorld::kGirls] = {
    {400, 120, 1.3f}, {655, 130, 1.3f}, {385, 580, 0.35f}, {150, 200, 1.3f}};

constexpr const char* kClick = "more, shop  button.mp3";

} // namespace

engine::Scene* HelloWorld::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The new layer is autoreleased, so the caller has to add it to a parent or retain it, as `scene`
// does.
HelloWorld* HelloWorld::create() {
    auto* layer = new HelloWorld();
    layer->build();
    layer->autorelease();
    return layer;
}

void HelloWorld::build() {
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    demoClass::QelPromotion_ShowMoreButton();

    m_win = engine::Engine::current().director().getWinSize();
    setKeypadEnabled(true);
    setTouchEnabled(false);

    // Home starts a new makeover; the chosen girl stays until a new one is chosen.
    resetItemChoices();

    const engine::Vec2 centre = Layout::point(384, 512);
    m_background = QelImage::imageAdd(this, "MainScreen_bg.png", centre.x, centre.y);
    QelImage::applyScaleX(m_background, Layout::stretchX());
    QelImage::applyScaleY(m_background, Layout::stretchY());
    reorderChild(m_background, 1);

    m_titleBtn = QelButtonImage::imageAdd("Title_twinkla_makeover.png",
                                          "Title_twinkla_makeover.png", this, &HelloWorld::Title);
    QelButtonImage::applyScaleX(m_titleBtn, Layout::stretchX(0.9f));
    QelButtonImage::applyScaleY(m_titleBtn, Layout::stretchY(0.9f));
    const engine::Vec2 title = Layout::point(396, 823);
    m_titleMenu = QelButton::btnAdd(m_titleBtn, this, title.x, title.y);
    reorderChild(m_titleMenu, 2);

    for (int i = 0; i < kGirls; ++i) {
        const Placed& row = kGirlRows[i];
        const engine::Vec2 at = Layout::point(row.x, row.y);
        engine::Sprite* girl = QelImage::imageAdd(this, row.image, at.x, at.y);
        QelImage::applyScaleX(girl, Layout::stretchX());
        QelImage::applyScaleY(girl, Layout::stretchY());
        reorderChild(girl, row.z);
        // Sorts the girl by number, not by row: row 0 holds girl 2 and goes to m_girl[1].
        m_girl[kGirlNumber[i] - 1] = girl;
    }

    for (int k = 0; k < kGirls; ++k) {
        const HitRow& row = kHitRows[k];
        const engine::Vec2 at = Layout::point(row.x, row.y);
        engine::Sprite* hit = QelImage::imageAdd(this, "Dummy.png", at.x, at.y);
        QelImage::applyScaleX(hit, Layout::stretchX(row.scaleX));
        QelImage::applyScaleY(hit, Layout::stretchY(0.8f));
        QelImage::applyRotation(hit, 90.f);
        // Hidden, but still in the layer with a bounding box, which is all `onTouchesBegan` needs.
        QelImage::applyHidden(hit, true);
        reorderChild(hit, 10);
        m_hit[k] = hit;
    }

    m_soundBtn = QelButtonImage::imageAdd("mainScreen_sound-off.png", "mainScreen_sound-off.png",
                                          this, &HelloWorld::sound);
    QelButtonImage::applyScaleX(m_soundBtn, Layout::stretchX(1.23f));
    QelButtonImage::applyScaleY(m_soundBtn, Layout::stretchY());
    const engine::Vec2 sound = Layout::point(700, 160);
    m_soundMenu = QelButton::btnAdd(m_soundBtn, this, sound.x, sound.y);
    reorderChild(m_soundMenu, 101);

    engine::ParticleSystem* snow = engine::ParticleSystem::create("snow_partical1.plist");
    snow->setPosition(Layout::point(768, 1024));
    snow->setScaleX(Layout::stretchX());
    snow->setScaleY(Layout::stretchY());
    // Far above the other children, the highest of which is the sound button at 101, so the snow
    // falls in front of everything.
    addChild(snow, 5000);

    // The button was made with the "off" picture, so only the "on" state needs work here.
    if (music) {
        QelButtonImage::changeNormalImage(m_soundBtn, "mainScreen_sound-on.png");
        QelButtonImage::changeSelectedImage(m_soundBtn, "mainScreen_sound-on.png");
        QelSound::applyEffectsVolume(1.0f);
        QelSound::resumeMusic();
    }

    // The opening in order: Screen_Open at about 0 s, the girls' breathing 0.1 s later, the
    // title's sound and pulse at 1.5 s, and touch at about 2.5 s.
    scheduleOnce(
        "Title", [this](float) { Title(); }, 1.5f);
    scheduleOnce(
        "Screen_Open", [this](float) { Screen_Open(); }, 0.001f);

    // Widens the whole layer, so its children are stretched along with it.
    setScaleX(getScaleX() + 0.05f);

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Helloworld");
}

// Takes the girl's number, 1 to 4, and gives null for any other.
engine::Sprite* HelloWorld::girl(int k) const {
    return k >= 1 && k <= kGirls ? m_girl[k - 1] : nullptr;
}

engine::Sprite* HelloWorld::hitArea(int k) const {
    return k >= 1 && k <= kGirls ? m_hit[k - 1] : nullptr;
}

void HelloWorld::Screen_Open() {
    m_soundMenu->setTouchEnabled(false);
    scheduleOnce(
        "touchEnable", [this](float) { touchEnable(); }, 2.5f);
    scheduleOnce(
        "char_scale_effect", [this](float) { char_scale_effect(); }, 0.1f);
}

// Ends both waits: the one after the opening and the one after a tap on the title.
void HelloWorld::touchEnable() {
    setTouchEnabled(true);
    m_titleMenu->setTouchEnabled(true);
    m_soundMenu->setTouchEnabled(true);
}

// Serves as the title button's handler and as a step of the opening. The pulse takes 0.3 + 0.3 =
// 0.6 s and ends at 0.9, the factor `build` used, but on the mean scale instead of a separate
// stretch for each axis.
void HelloWorld::Title(engine::Ref*) {
    QelSound::playEffect("Twinkla makeover 2.mp3");
    m_titleMenu->setTouchEnabled(false);
    const float m = Layout::meanScale();
    QelButtonImage::applyAction(
        m_titleBtn, QelSequence::applySequence(QelScaleTo::applyScale(0.3f, m * 1.1f),
                                               QelScaleTo::applyScale(0.3f, m * 0.9f), nullptr));
    // Shares the key of the opening's touchEnable: while that one is still pending this
    // only adjusts it, so touch never comes on before 2.5 s.
    scheduleOnce(
        "touchEnable", [this](float) { touchEnable(); }, 1.3f);
}

// Starts an endless swell to 1.03 and back for each girl. The wait is part of the repeated
// sequence, so the girls drift apart: girl 1 repeats every 6 s and girl 4 every 6.6 s, which puts
// girl 4 0.6 s behind in the first cycle and 1.2 s in the second.
void HelloWorld::char_scale_effect() {
    const float m = Layout::meanScale();
    // Girl 1 starts at once; 2, 3 and 4 wait a little longer in every cycle.
    constexpr float kWait[kGirls] = {0.f, 0.2f, 0.4f, 0.6f};
    for (int k = 0; k < kGirls; ++k) {
        engine::ActionInterval* breath =
            kWait[k] > 0.f ? QelSequence::applySequence(QelDelayTime::applyDelayTime(kWait[k]),
                                                        QelScaleTo::applyScale(3.f, m * 1.03f),
                                                        QelScaleTo::applyScale(3.f, m), nullptr)
                           : QelSequence::applySequence(QelScaleTo::applyScale(3.f, m * 1.03f),
                                                        QelScaleTo::applyScale(3.f, m), nullptr);
        QelImage::applyAction(m_girl[k], QelRepeatForever::applyRepeatForever(breath));
    }
}

void HelloWorld::sound(engine::Ref*) {
    QelSound::playEffect(kClick);
    if (music) {
        QelButtonImage::changeNormalImage(m_soundBtn, "mainScreen_sound-off.png");
        QelSound::applyEffectsVolume(0.f);
        // Paused, not stopped, so the music can go on from the same place when switched back on.
        QelSound::pauseMusic();
        music = false;
    } else {
        QelButtonImage::changeNormalImage(m_soundBtn, "mainScreen_sound-on.png");
        QelSound::applyEffectsVolume(1.0f);
        QelSound::resumeMusic();
        music = true;
    }
}

// Uses the first touch only and needs a non-empty list, which each caller checks. convertToGL
// turns the view's y, counted from the top, into the layer's, counted from the bottom.
engine::Vec2 HelloWorld::windowPoint(const std::vector<engine::Touch*>& touches) const {
    return engine::Engine::current().director().convertToGL(touches.front()->getLocationInView());
}

void HelloWorld::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const engine::Vec2 p = windowPoint(touches);
    engine::log("x--->%f,y--->%f", static_cast<double>(p.x), static_cast<double>(p.y));
    // Every area is tested, so a point inside two chooses both in turn; the later stays.
    for (int k = 1; k <= kGirls; ++k) {
        if (hitArea(k)->boundingBox().containsPoint(p)) {
            chooseGirl(k);
        }
    }
}

void HelloWorld::chooseGirl(int k) {
    QelSound::playEffect("play button.mp3");
    character_no = k;
    engine::log("character no=%d", character_no);
    setTouchEnabled(false);
    // The breathing repeats forever and sets the scale too, so it has to end before the scaling
    // below starts.
    for (engine::Sprite* g : m_girl) {
        g->stopAllActions();
    }

    engine::Sprite* chosen = girl(k);
    QelActionEffects::QelEntryAction(chosen, 0.1f, 0.2f, 9);
    const float m = Layout::meanScale();
    // 80 window pixels up, whatever the window.
    const engine::Vec2 at = chosen->getPosition();
    // Wait, move and growth run one after another: 0.2 + 0.5 + 0.5 = 1.2 s. The other girls shrink
    // during the move and are done after 0.7 s.
    QelImage::applyAction(
        chosen, QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f),
                                           QelMoveTo::applyMove(0.5f, at.x, at.y + 80.f),
                                           QelScaleTo::applyScale(0.5f, m * 1.3f), nullptr));
    for (int other = 1; other <= kGirls; ++other) {
        if (other != k) {
            QelImage::applyAction(girl(other),
                                  QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f),
                                                             QelScaleTo::applyScale(0.5f, m * 0.8f),
                                                             nullptr));
        }
    }
    // Girl 1 leaves just as this sequence ends; the others stand for another 0.3 s.
    scheduleOnce(
        "send_to_levelScreen", [this](float) { send_to_levelScreen(); }, k == 1 ? 1.2f : 1.5f);
}

// Holds the picture for 2 s more, so the level screen comes 3.2 s after choosing girl 1 and 3.5 s
// after any other. stopAllActions here ends the layer's own actions, not those of the girls.
void HelloWorld::send_to_levelScreen() {
    stopAllActions();
    setTouchEnabled(false);
    scheduleOnce(
        "goto_level", [this](float) { goto_level(); }, 2.0f);
}

void HelloWorld::goto_level() {
    // The level scene is created only now, when character_no already holds the choice.
    QelNavigation::presentView(LevelScreen::scene());
}

// Moving and lifting a finger are only logged; the choice is made when the touch begins.
void HelloWorld::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const engine::Vec2 p = windowPoint(touches);
    engine::log("x=%.f   y=%.f", static_cast<double>(p.x), static_cast<double>(p.y));
}

void HelloWorld::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const engine::Vec2 p = windowPoint(touches);
    engine::log("x--->%f,y--->%f", static_cast<double>(p.x), static_cast<double>(p.y));
}

void HelloWorld::onBackKey() {
    demoClass::getInstance();
}

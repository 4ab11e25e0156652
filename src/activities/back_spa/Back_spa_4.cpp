#include "activities/back_spa/Back_spa_4.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "engine/touch/Touch.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"
#include "toolkit/actions/QelJumpTo.h"
#include "toolkit/actions/QelMoveTo.h"

#include <limits>
#include <string>

namespace {

// Strip places of the tools, design points on their page (the soap's is in window points,
// see soapHome).
constexpr engine::Vec2 kOilAt{198, 212};
constexpr engine::Vec2 kSteamerAt{532, 226};
constexpr engine::Vec2 kCreamBottleAt{192, 207};
constexpr engine::Vec2 kBrushAt{286, 173};
constexpr engine::Vec2 kTowelAt{532, 193};
constexpr engine::Vec2 kIcePlateAt{193, 171};
constexpr engine::Vec2 kCubeAt[Back_spa_4::kCubes] = {{182, 238}, {148, 186}, {224, 186}};
constexpr engine::Vec2 kBowlAt{532, 185};
constexpr engine::Vec2 kFlowerAt{524, 199};

// The ice marks on the back, design points.
constexpr engine::Vec2 kTargetAt[Back_spa_4::kCubes] = {{395, 470}, {352, 404}, {431, 404}};

// Off-screen parking places, design points.
constexpr float kParked = 12000.f;
constexpr engine::Vec2 kOilStreamStart{456000, 832000};

constexpr int kToolZ = 500;
constexpr int kDraggedZ = 5000;
constexpr int kParticleZ = 100;
constexpr int kLayZ = 4;
constexpr int kTargetZ = 50;
constexpr int kBackFlowersZ = 500;

// Gradual foam and cream: 5 per move, up to 245 then full; down to 10 then gone.
constexpr int kOpacityStep = 5;
constexpr int kOpacityAlmostFull = 245;
constexpr int kOpacityAlmostGone = 10;

// The oil bottle tilts from this design line up.
constexpr float kTiltFromY = 550.f;
constexpr float kTiltDegrees = 30.f;

constexpr float kNoBound = std::numeric_limits<float>::infinity();

const char* const kSelect = "selection button.mp3";
const char* const kIceImage = "Back_spa_ice.png";
const char* const kShadowImage = "Back_spa_ice_shadow.png";
const char* const kBowlImage = "Back_spa_bowl-button.png";
const char* const kEmptyBowlImage = "Back_spa_bowl-button-1.png";

bool hits(const engine::Node* a, const engine::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

bool isOn(const engine::Vec2& p, const engine::Node* node) {
    return node->boundingBox().containsPoint(p);
}

// One step of a gradual spread: +5 below 245 (logged), otherwise full.
void thicken(engine::Node* layer) {
    if (layer->getOpacity() < kOpacityAlmostFull) {
        const int opacity = layer->getOpacity() + kOpacityStep;
        QelImage::applyAlpha(layer, static_cast<float>(opacity));
        engine::log("opacity %d", opacity);
    } else {
        QelImage::applyAlpha(layer, 255);
    }
}

} // namespace

Back_spa_4::Back_spa_4() : ToolStripScene(kBack_spa_4Info) {}

engine::Scene* Back_spa_4::scene() {
    return sceneWith<Back_spa_4>();
}

Back_spa_4* Back_spa_4::create() {
    return make<Back_spa_4>();
}

bool Back_spa_4::smallWindow() const {
    return winSize().width == 320.f && winSize().height == 480.f;
}

bool Back_spa_4::within(const engine::Vec2& p, float x0, float x1, float y0, float y1) const {
    return p.x >= x0 * sx() && p.x <= x1 * sx() && p.y >= y0 * sy() && p.y <= y1 * sy();
}

engine::Sprite* Back_spa_4::addSprite(engine::Node* parent, const char* file, float x, float y,
                                      int z, float fx, float fy) {
    const engine::Vec2 at = dp(x, y);
    engine::Sprite* sprite = QelImage::imageAdd(parent, file, at.x, at.y);
    QelImage::applyScaleX(sprite, fx * sx());
    QelImage::applyScaleY(sprite, fy * sy());
    parent->reorderChild(sprite, z);
    return sprite;
}

void Back_spa_4::park(engine::Node* node) {
    if (node) {
        node->setPosition(dp(kParked, kParked));
    }
}

// --- creation ---------------------------------------------------------------------------

void Back_spa_4::initActivityState() {
    m_held = HeldTool::None;
    m_foamState = m_creamState = kLayerNone;
    m_oilVoiceSaid = m_brushVoiceSaid = false;
    m_scrubSoundOn = m_steamSoundOn = m_brushSoundOn = m_towelSoundOn = false;
    for (bool& placed : m_icePlaced) {
        placed = false;
    }
    m_flowersPlaced = m_flowersPlacedThisTouch = false;
    m_thanked = false;
    m_used = UsedMarks{};
}

void Back_spa_4::character_design(int character) {
    QelString* name = QelString::stringWithFormat("Back_spa_character-%d.png", character);
    m_character = addSprite(this, QelString::fetchstring(name), 384, 512, 2);
    m_closedEye = addSprite(this, "Back_spa_close-eye.png", 325, 705, 5);
    m_blanket = addSprite(this, "Back_spa_blancket.png", 394, 204, 5);
    // Behind the strip (z-order 6), stretched up to the strip's height.
    m_stripBacking = addSprite(this, "MakeOver_panel.png", 384, 228, 5, 1.f, 1.5f);
    engine::log("character_no %d", character);
}

void Back_spa_4::panel_1_tool() {
    engine::Node* page = strip().page(1);
    m_foam = addSprite(this, "Back_spa_cream-1.png", 365, 406, kLayZ);
    QelImage::applyAlpha(m_foam, 0);

    m_oilBottle = addSprite(page, "Back_spa_cream-button.png", kOilAt.x, kOilAt.y, kToolZ);
    m_soap = addSprite(page, "Back_spa_soap button.png", 0, 0, kToolZ);
    m_soap->setPosition(259 * sx() + 10, 180 * sy() + 15);
    m_steamer = addSprite(page, "Back_spa_steam-button.png", kSteamerAt.x, kSteamerAt.y, kToolZ);
}

void Back_spa_4::panel_2_tool() {
    engine::Node* page = strip().page(2);
    m_cream = addSprite(this, "Back_spa_cream-2.png", 365, 406, kLayZ);
    QelImage::applyAlpha(m_cream, 0);

    m_creamBottle =
        addSprite(page, "Back_spa_cream_bottle_2.png", kCreamBottleAt.x, kCreamBottleAt.y, kToolZ);
    m_brush = addSprite(page, "Back_spa_brush-button.png", kBrushAt.x, kBrushAt.y, kDraggedZ);
    m_towel = addSprite(page, "Back_spa_towel-button.png", kTowelAt.x, kTowelAt.y, kToolZ);
}

void Back_spa_4::panel_3_tool() {
    engine::Node* page = strip().page(3);
    m_icePlate = addSprite(page, "Back_spa_ice-plate.png", kIcePlateAt.x, kIcePlateAt.y, kToolZ);
    for (int k = 0; k < kCubes; ++k) {
        m_target[k] = addSprite(this, kShadowImage, kTargetAt[k].x, kTargetAt[k].y, kTargetZ);
        QelImage::applyHidden(m_target[k], true);
    }
    for (int k = 0; k < kCubes; ++k) {
        m_cube[k] = addSprite(page, kIceImage, kCubeAt[k].x, kCubeAt[k].y, kToolZ);
    }
    m_bowl = addSprite(page, kBowlImage, kBowlAt.x, kBowlAt.y, kToolZ);
    m_flower = addSprite(page, "Back_spa_flower.png", kFlowerAt.x, kFlowerAt.y, kToolZ);
    m_backFlowers = addSprite(this, "Back_spa_back_flowers.png", 398, 440, kBackFlowersZ);
    QelImage::applyHidden(m_backFlowers, true);
}

void Back_spa_4::addActivityNodes() {
    m_oilStream = engine::ParticleSystem::create("hair_oil_part.plist");
    m_oilStream->setPosition(dp(kOilStreamStart.x, kOilStreamStart.y));
    m_oilStream->setScaleX(sx());
    m_oilStream->setScaleY(sy());
    addChild(m_oilStream, kParticleZ);
}

// --- touch began ------------------------------------------------------------------------

void Back_spa_4::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !stripTouchBegan(touches)) {
        return;
    }
    const engine::Vec2 p = strip().touchPoint();
    // A second finger while a tool is held must neither page the strip under the tool nor
    // pick up another tool and strand the first one.
    if (m_held != HeldTool::None) {
        strip().setTouchMode(ToolStrip::kModeTool);
        return;
    }
    m_flowersPlacedThisTouch = false;
    switch (strip().currentPage()) {
    case 1:
        liftPage1(p);
        break;
    case 2:
        liftPage2(p);
        break;
    case 3:
        liftPage3(p);
        break;
    default:
        break;
    }
}

void Back_spa_4::hold(HeldTool tool, engine::Sprite* sprite, const engine::Vec2& p) {
    QelSound::playEffect(kSelect);
    strip().setTouchMode(ToolStrip::kModeTool);
    m_held = tool;
    sprite->setPosition(p);
}

void Back_spa_4::liftPage1(const engine::Vec2& p) {
    if (isOn(p, m_oilBottle)) {
        hold(HeldTool::OilBottle, m_oilBottle, p);
        QelImage::imageChange(m_oilBottle, "Back_spa_cream-.png");
    } else if (isOn(p, m_soap)) {
        hold(HeldTool::Soap, m_soap, p);
        QelImage::imageChange(m_soap, "Back_spa_soap.png");
        QelImage::applyAlpha(m_foam, 0);
    } else if (isOn(p, m_steamer)) {
        hold(HeldTool::Steamer, m_steamer, p);
        QelImage::imageChange(m_steamer, "Back_spa_steam.png");
        // One emitter at a time: the last drag's steam would otherwise keep running where it
        // was parked.
        if (m_steam) {
            m_steam->removeFromParent();
        }
        m_steam = engine::ParticleSystem::create("steam.plist");
        if (smallWindow()) {
            m_steam->setPosition(p.x, p.y + 50);
        } else {
            m_steam->setPosition(p.x, p.y + 50 * sy());
            m_steam->setScaleX(sx());
            m_steam->setScaleY(sy());
        }
        addChild(m_steam, kParticleZ);
    }
}

void Back_spa_4::hopBrush() {
    // A hop that starts mid-air would land where the last one was: start from home.
    const engine::Vec2 home = dp(kBrushAt.x, kBrushAt.y);
    m_brush->stopAllActions();
    m_brush->setPosition(home);
    QelImage::applyAction(m_brush, QelJumpTo::applyJump(1.0f, home.x, home.y, 30 * sy(), 3));
}

void Back_spa_4::liftPage2(const engine::Vec2& p) {
    // The bottle is no tool: a tap makes the brush hop and the brush may still be taken.
    if (isOn(p, m_creamBottle)) {
        QelSound::playEffect(kSelect);
        hopBrush();
    }
    if (isOn(p, m_brush)) {
        // A hop still running would pull the brush away from the finger.
        m_brush->stopAllActions();
        hold(HeldTool::Brush, m_brush, p);
        QelImage::imageChange(m_brush, "Back_spa_brush.png");
        QelImage::applyAlpha(m_cream, 0);
    } else if (isOn(p, m_towel)) {
        hold(HeldTool::Towel, m_towel, p);
        QelImage::imageChange(m_towel, "Back_spa_towel.png");
    }
}

void Back_spa_4::liftPage3(const engine::Vec2& p) {
    // A cube hidden in its mark is not on the plate, even where its box lies.
    for (int k = 0; k < kCubes; ++k) {
        if (m_cube[k]->isVisible() && isOn(p, m_cube[k])) {
            hold(static_cast<HeldTool>(static_cast<int>(HeldTool::IceCube1) + k), m_cube[k], p);
            QelImage::applyHidden(m_target[k], false);
            return;
        }
    }
    if (isOn(p, m_flower)) {
        hold(HeldTool::Flower, m_flower, p);
        QelImage::imageChange(m_bowl, kEmptyBowlImage);
        restoreCubes();
        for (int k : {1, 2, 0}) {
            const engine::Vec2 at = dp(kCubeAt[k].x, kCubeAt[k].y);
            QelImage::applyAction(m_cube[k], QelMoveTo::applyMove(0.3f, at.x, at.y));
        }
    }
}

// --- touch moved ------------------------------------------------------------------------

void Back_spa_4::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    stripTouchMoved(touches);
    const engine::Vec2 p = strip().touchPoint();
    switch (m_held) {
    case HeldTool::None:
        break;
    case HeldTool::OilBottle:
        dragOil(p);
        break;
    case HeldTool::Soap:
        dragSoap(p);
        break;
    case HeldTool::Steamer:
        dragSteamer(p);
        break;
    case HeldTool::Brush:
        dragBrush(p);
        break;
    case HeldTool::Towel:
        dragTowel(p);
        break;
    case HeldTool::Flower:
        dragFlower(p);
        break;
    case HeldTool::IceCube1:
        dragCube(1, p);
        break;
    case HeldTool::IceCube2:
        dragCube(2, p);
        break;
    case HeldTool::IceCube3:
        dragCube(3, p);
        break;
    }
}

void Back_spa_4::drag(engine::Sprite* tool, const engine::Vec2& p) {
    setting_btn_hide();
    tool->setPosition(p);
    tool->getParent()->reorderChild(tool, kDraggedZ);
}

void Back_spa_4::startLoop(bool& on, const char* file) {
    if (!on) {
        QelSound::playEffect(file, true);
        on = true;
    }
}

void Back_spa_4::endLoop(bool& on) {
    if (on) {
        on = false;
        QelSound::stopAllEffects();
    }
}

void Back_spa_4::dragOil(const engine::Vec2& p) {
    drag(m_oilBottle, p);
    if (hits(m_oilBottle, m_character)) {
        m_oilStream->setPosition(p.x + 30, p.y + 20);
    } else {
        park(m_oilStream);
    }
    if (p.y >= kTiltFromY * sy()) {
        QelImage::applyRotation(m_oilBottle, kTiltDegrees);
        if (!m_oilVoiceSaid) {
            QelSound::playEffect("golden liquid drop.mp3");
            QelSound::playEffect("i am feeling ticklish.mp3");
            m_oilVoiceSaid = true;
        }
    } else {
        QelImage::applyRotation(m_oilBottle, 0);
    }
}

void Back_spa_4::dragSoap(const engine::Vec2& p) {
    drag(m_soap, p);
    if (within(p, 65, 640, -kNoBound, 800)) {
        m_used.soap = true;
        startLoop(m_scrubSoundOn, "scruber.mp3");
        m_foamState = kLayerApplied;
        thicken(m_foam);
    } else {
        // Off the back the scrubbing falls silent, whatever else was still speaking.
        m_scrubSoundOn = false;
        QelSound::stopAllEffects();
    }
}

void Back_spa_4::dragSteamer(const engine::Vec2& p) {
    drag(m_steamer, p);
    if (m_steam) {
        m_steam->setPosition(p);
    }
    const bool inSteamArea = within(p, 200, 600, -kNoBound, 600);
    // Leaving the area ends the loop before this move's completion line starts, so the line
    // is heard.
    if (!inSteamArea) {
        endLoop(m_steamSoundOn);
        park(m_oilStream);
    }
    if (hits(m_steamer, m_character) && m_foamState == kLayerApplied && m_foam->getOpacity() != 0) {
        if (m_foam->getOpacity() > kOpacityAlmostGone) {
            QelImage::applyAlpha(m_foam, static_cast<float>(m_foam->getOpacity() - kOpacityStep));
        } else {
            QelSound::playEffect("its quite relaxing.mp3");
            QelImage::applyAlpha(m_foam, 0);
            create_complete_particle();
            m_foamState = kLayerRemoved;
            QelSound::playEffect("Sound Particle.m4a");
        }
    }
    if (inSteamArea) {
        m_used.steamer = true;
        startLoop(m_steamSoundOn, "golden liquid remover.mp3");
    }
}

void Back_spa_4::dragBrush(const engine::Vec2& p) {
    drag(m_brush, p);
    if (!m_brushVoiceSaid) {
        QelSound::playEffect("aha feeling good.mp3");
        m_brushVoiceSaid = true;
    }
    if (within(p, 200, 640, -kNoBound, 600)) {
        m_used.brush = true;
        m_creamState = kLayerApplied;
        startLoop(m_brushSoundOn, "brush.mp3");
        thicken(m_cream);
    } else {
        m_brushSoundOn = false;
        QelSound::stopAllEffects();
    }
}

void Back_spa_4::dragTowel(const engine::Vec2& p) {
    drag(m_towel, p);
    const bool inRubArea = within(p, 200, 600, -kNoBound, 600);
    // As for the steamer: the loop ends before a completion line of this move.
    if (!inRubArea) {
        endLoop(m_towelSoundOn);
    }
    if (within(p, 65, 500, 200, 700)) {
        m_oilStream->setPosition(p);
        if (m_cream->getOpacity() != 0) {
            if (m_cream->getOpacity() > kOpacityAlmostGone) {
                QelImage::applyAlpha(m_cream,
                                     static_cast<float>(m_cream->getOpacity() - kOpacityStep));
            } else {
                QelSound::playEffect("i am enjoying.mp3");
                QelImage::applyAlpha(m_cream, 0);
                create_complete_particle();
                m_creamState = kLayerRemoved;
                QelSound::playEffect("Sound Particle.m4a");
            }
        }
    } else {
        park(m_oilStream);
    }
    if (inRubArea) {
        m_used.towel = true;
        startLoop(m_towelSoundOn, "towel rub.mp3");
    }
}

void Back_spa_4::dragFlower(const engine::Vec2& p) {
    drag(m_flower, p);
    if (!within(p, 280, 515, 410, 575)) {
        return;
    }
    m_used.flowers = true;
    QelImage::applyHidden(m_backFlowers, false);
    park(m_flower);
    m_flowersPlaced = true;
    m_flowersPlacedThisTouch = true;
    // The flower is laid: the rest of this touch moves nothing.
    m_held = HeldTool::None;
    create_complete_particle();
}

void Back_spa_4::dragCube(int k, const engine::Vec2& p) {
    m_flowersPlaced = false;
    flowerHome();
    QelImage::applyHidden(m_backFlowers, true);
    engine::Sprite* cube = m_cube[k - 1];
    drag(cube, p);
    if (hits(cube, m_target[k - 1])) {
        m_used.ice = true;
        QelImage::imageChange(m_target[k - 1], kIceImage);
        reorderChild(m_target[k - 1], kLayZ);
        QelImage::applyHidden(cube, true);
        m_icePlaced[k - 1] = true;
    }
}

// --- touch ended ------------------------------------------------------------------------

void Back_spa_4::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    finishTouch(touches);
}

void Back_spa_4::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    finishTouch(touches);
}

void Back_spa_4::finishTouch(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const engine::Vec2 p =
        engine::Engine::current().director().convertToGL(touches.front()->getLocationInView());
    setting_btn_show();
    engine::log("X=%.f    Y=%.f", static_cast<double>(p.x), static_cast<double>(p.y));
    stripTouchEnded(touches);
    QelSound::stopAllEffects();
    releaseTool();
    m_held = HeldTool::None;
}

void Back_spa_4::putBack(engine::Sprite* tool, const engine::Vec2& home) {
    tool->setPosition(dp(home.x, home.y));
    tool->getParent()->reorderChild(tool, kToolZ);
}

void Back_spa_4::releaseTool() {
    switch (m_held) {
    case HeldTool::None:
        break;
    case HeldTool::OilBottle:
        m_oilVoiceSaid = false;
        QelSound::stopAllEffects();
        QelSound::playEffect("oh scruber time.mp3");
        QelImage::imageChange(m_oilBottle, "Back_spa_cream-button.png");
        putBack(m_oilBottle, kOilAt);
        m_oilStream->setPosition(dp(kParked, 120000));
        if (QelImage::fetchRotation(m_oilBottle) == kTiltDegrees) {
            QelImage::applyRotation(m_oilBottle, 0);
        }
        break;
    case HeldTool::Soap:
        m_scrubSoundOn = false;
        QelSound::stopAllEffects();
        QelSound::playEffect("wipe of the back.mp3");
        m_soap->setPosition(259 * sx() + 10, 180 * sy() + 15);
        m_soap->getParent()->reorderChild(m_soap, kToolZ);
        break;
    case HeldTool::Steamer:
        m_steamSoundOn = false;
        QelSound::stopAllEffects();
        park(m_steam);
        putBack(m_steamer, kSteamerAt);
        break;
    case HeldTool::Brush:
        m_brushSoundOn = false;
        QelSound::stopAllEffects();
        m_brushVoiceSaid = false;
        QelImage::imageChange(m_brush, "Back_spa_brush-button.png");
        putBack(m_brush, kBrushAt);
        QelSound::playEffect("wipe of the back.mp3");
        break;
    case HeldTool::Towel:
        m_towelSoundOn = false;
        QelSound::stopAllEffects();
        QelImage::imageChange(m_towel, "Back_spa_towel-button.png");
        putBack(m_towel, kTowelAt);
        park(m_oilStream);
        break;
    case HeldTool::Flower:
        m_flower->stopAllActions();
        flowerHome();
        break;
    case HeldTool::IceCube1:
        releaseCube(1);
        break;
    case HeldTool::IceCube2:
        releaseCube(2);
        break;
    case HeldTool::IceCube3:
        releaseCube(3);
        break;
    }

    // The touch that laid the flowers ends with the closing lines.
    if (m_flowersPlacedThisTouch) {
        m_flowersPlacedThisTouch = false;
        QelSound::playEffect("plant put.mp3");
        QelSound::playEffect("what a fragrance.mp3");
        if (m_used.all() && !m_thanked) {
            m_thanked = true;
            scheduleOnce(
                "thank_u", [this](float) { thank_u(); }, 1.0f);
        }
    }
}

void Back_spa_4::releaseCube(int k) {
    engine::Sprite* cube = m_cube[k - 1];
    engine::Sprite* target = m_target[k - 1];
    if (!m_icePlaced[k - 1]) {
        cube->stopAllActions();
        cube->getParent()->reorderChild(cube, kToolZ);
        QelImage::applyHidden(target, true);
        cube->setPosition(dp(kCubeAt[k - 1].x, kCubeAt[k - 1].y));
        return;
    }
    cube->setPosition(target->getPosition());
    QelSound::playEffect("ice.mp3");
    QelSound::playEffect("ops ice.mp3");
    // One timer per cube: a second cube laid within the second must not replace the first
    // cube's line.
    scheduleOnce(
        "feeling_cold_" + std::to_string(k), [this](float) { feeling_cold(); }, 1.0f);
    // The third cube completes the ice. A laid cube is hidden and cannot be taken again, so
    // this fires once until the cubes come back to the plate.
    if (cubesPlaced() == kCubes) {
        QelSound::playEffect("ahaaa.mp3");
        create_complete_particle();
        QelSound::playEffect("Sound Particle.m4a");
    }
}

void Back_spa_4::feeling_cold() {
    QelSound::playEffect("feeling cold.mp3");
}

void Back_spa_4::thank_u() {
    QelSound::playEffect("thank you.mp3");
}

// --- resets -----------------------------------------------------------------------------

int Back_spa_4::cubesPlaced() const {
    int n = 0;
    for (bool placed : m_icePlaced) {
        n += placed ? 1 : 0;
    }
    return n;
}

void Back_spa_4::flowerHome() {
    putBack(m_flower, kFlowerAt);
    // The flower is back in its bowl.
    QelImage::imageChange(m_bowl, kBowlImage);
}

void Back_spa_4::cubesToPlate() {
    for (int k : {1, 2, 0}) {
        m_cube[k]->setPosition(dp(kCubeAt[k].x, kCubeAt[k].y));
    }
    for (bool& placed : m_icePlaced) {
        placed = false;
    }
}

void Back_spa_4::restoreCubes() {
    for (int k = 0; k < kCubes; ++k) {
        QelImage::applyHidden(m_cube[k], false);
        QelImage::applyHidden(m_target[k], true);
        QelImage::imageChange(m_target[k], kShadowImage);
        m_icePlaced[k] = false;
    }
    if (m_held == HeldTool::IceCube1 || m_held == HeldTool::IceCube2 ||
        m_held == HeldTool::IceCube3) {
        m_held = HeldTool::None;
    }
}

void Back_spa_4::reset_function() {
    QelImage::applyAlpha(m_foam, 0);
    cubesToPlate();
    QelImage::applyHidden(m_backFlowers, true);
    flowerHome();
    m_flowersPlaced = false;
}

void Back_spa_4::stripPageChanged(const StripPageChange& change) {
    // A long swipe past the last page leaves the strip where it was: nothing to take back.
    if (change.direction == StripDrag::Left && change.from == change.to) {
        return;
    }
    reset_function();
    if (change.from == 2 && change.to != 2) {
        QelImage::applyAlpha(m_cream, 0);
    }
    if (change.from == 3 && change.to == 2) {
        restoreCubes();
    }
}

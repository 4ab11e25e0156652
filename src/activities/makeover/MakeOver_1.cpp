#include "activities/makeover/MakeOver_1.h"

#include "engine/Engine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"
#include "toolkit/actions/QelCallFuncN.h"
#include "toolkit/actions/QelDelayTime.h"
#include "toolkit/actions/QelMoveTo.h"
#include "toolkit/actions/QelRepeatForever.h"
#include "toolkit/actions/QelRotateTo.h"
#include "toolkit/actions/QelSequence.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr engine::Vec2 kPimpleAt[MakeOver_1::kPimples] = {
    {246, 459}, {271, 410}, {270, 680}, {309, 584}, {348, 532}, {341, 669},
    {429, 468}, {447, 407}, {434, 721}, {484, 462}, {526, 481},
};
constexpr engine::Vec2 kLeftHairAt[MakeOver_1::kLeftHairs] = {
    {274, 637}, {260, 648}, {243, 655}, {229, 661}};
constexpr engine::Vec2 kRightHairAt[MakeOver_1::kRightHairs] = {
    {393, 657}, {407, 667}, {425, 674}, {445, 679}, {463, 681}, {482, 677}, {499, 667}};
constexpr engine::Vec2 kDropAt[MakeOver_1::kDrops] = {
    {277, 678}, {302, 690}, {335, 702}, {377, 714}, {428, 719}, {453, 719}, {466, 691}, {485, 663},
    {506, 629}, {526, 596}, {536, 548}, {498, 483}, {460, 474}, {416, 494}, {390, 531}, {368, 573},
    {339, 592}, {311, 586}, {308, 547}, {304, 480}, {244, 459}, {277, 430}, {313, 402}, {352, 389},
    {382, 386}, {423, 396}, {458, 419}, {377, 458}, {353, 503},
};

// Strip places of the tools, design points on their page.
constexpr engine::Vec2 kShowerAt[3] = {{610, 157}, {655, 169}, {655, 169}};
constexpr engine::Vec2 kPickerAt{180, 164};
constexpr engine::Vec2 kBrushAt{457, 191};
constexpr engine::Vec2 kTowelAt{615, 233};
constexpr engine::Vec2 kSteamerAt{418, 231};
constexpr engine::Vec2 kSliceStartAt[2] = {{132, 170}, {203, 170}};
// Where the lemon reset and a missed release put the slices.
constexpr engine::Vec2 kSlicePlateAt[2] = {{125, 170}, {210, 170}};
constexpr engine::Vec2 kPerfumeAt{402, 228};

// Where eye lemons snap, design points.
constexpr engine::Vec2 kLeftEyeAt{235, 551};
constexpr engine::Vec2 kRightEyeAt{470, 560};
// Design rectangles of the eye targets.
constexpr engine::Rect kLeftEyeTarget{240, 480, 100, 100};
constexpr engine::Rect kRightEyeTarget{490, 563, 100, 100};
// A target that already holds a slice, window points: nothing reaches it.
constexpr engine::Rect kTakenEyeTarget{500000, 50000, 1, 1};

// Off-screen parking places, design points (or window points where said).
constexpr float kParked = 12000.f;
constexpr float kOutOfSight = 10000.f;
constexpr float kTouchMarkerParked = 100000.f;

constexpr int kToolZ = 5;
constexpr int kDraggedZ = 500;
constexpr int kLemonRestZ = 23;
constexpr int kLemonDragZ = 24;
constexpr int kParticleZ = 100;

// Gradual creams and washes: 5 per move, up to 245 then full; down to 10 then gone.
constexpr int kOpacityStep = 5;
constexpr int kOpacityAlmostFull = 245;
constexpr int kOpacityAlmostGone = 10;

// The shower never goes above this design line while held.
constexpr float kShowerTopY = 700.f;

const char* const kSelect = "selection button.mp3";

// One lower step of a gradual wash; the companion may already be gone.
void fade(engine::Node* node) {
    QelImage::applyAlpha(node, static_cast<float>(node->getOpacity()) - kOpacityStep);
}

engine::Rect designRect(const engine::Rect& r, float sx, float sy) {
    return {r.origin.x * sx, r.origin.y * sy, r.size.width * sx, r.size.height * sy};
}

bool hits(const engine::Node* a, const engine::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

bool isOn(const engine::Vec2& p, const engine::Node* node) {
    return node->boundingBox().containsPoint(p);
}

} // namespace

MakeOver_1::MakeOver_1()
    : ToolStripScene(kMakeOver_1Info, {.hookOnFirstPage = true, .logTouchBegan = true}) {}

engine::Scene* MakeOver_1::scene() {
    return sceneWith<MakeOver_1>();
}

MakeOver_1* MakeOver_1::create() {
    return make<MakeOver_1>();
}

bool MakeOver_1::smallWindow() const {
    return winSize().width == 320.f && winSize().height == 480.f;
}

engine::Sprite* MakeOver_1::addSprite(engine::Node* parent, const char* file, float x, float y,
                                      int z, float fx, float fy) {
    const engine::Vec2 at = dp(x, y);
    engine::Sprite* sprite = QelImage::imageAdd(parent, file, at.x, at.y);
    QelImage::applyScaleX(sprite, fx * sx());
    QelImage::applyScaleY(sprite, fy * sy());
    parent->reorderChild(sprite, z);
    return sprite;
}

// --- creation ---------------------------------------------------------------------------

void MakeOver_1::initActivityState() {
    m_held = HeldTool::None;
    m_leftTarget = designRect(kLeftEyeTarget, sx(), sy());
    m_rightTarget = designRect(kRightEyeTarget, sx(), sy());
    m_eyeMark[0] = m_eyeMark[1] = 0;
    m_purpleApplied = m_pinkApplied = m_greenApplied = false;
    m_purpleWashed = m_pinkWashed = false;
    m_washFired = false;
    m_heartSoundOn = m_dotBrushSoundOn = m_scrubSoundOn = false;
    m_packVoiceSaid = m_pimpleVoiceSaid = false;
    m_pimplesDone = m_eyebrowsDone = false;
    m_dropsRunning = false;
    m_dropsLeft = 0;
    m_towelRubbing = false;
    m_perfumeAimed = false;
    m_sprayCount = 0;
}

void MakeOver_1::buildActivity() {
    m_tipMarker = addSprite(this, "Makeover_dummy_hide.png", kParked, kParked, 5);
    QelImage::applyHidden(m_tipMarker, true);
    ToolStripScene::buildActivity();
}

bool MakeOver_1::init() {
    if (!ToolStripScene::init()) {
        return false;
    }
    // Follows the finger unscaled, below the background: only its box matters.
    m_touchMarker =
        QelImage::imageAdd(this, "Makeover_dummy_hide.png", kTouchMarkerParked, kTouchMarkerParked);
    reorderChild(m_touchMarker, -1);

    m_perfumeMist = engine::ParticleSystem::create("SprayParticle.plist");
    m_perfumeMist->setPosition(kParked, kParked);
    m_perfumeMist->setScaleX(sx());
    m_perfumeMist->setScaleY(sy());
    addChild(m_perfumeMist, kParticleZ);
    return true;
}

void MakeOver_1::character_design(int character) {
    engine::log("selected character is:=%d ", character);

    QelString* name = QelString::stringWithFormat("MakeOver_character-%d.png", character);
    m_character = addSprite(this, QelString::fetchstring(name), 384, 512, 2);

    for (int i = 0; i < kLeftHairs; ++i) {
        QelString* hair = QelString::stringWithFormat("eyebrow_left_%d.png", i + 1);
        m_leftHair[i] =
            addSprite(this, QelString::fetchstring(hair), kLeftHairAt[i].x, kLeftHairAt[i].y, 5);
    }
    for (int i = 0; i < kRightHairs; ++i) {
        QelString* hair = QelString::stringWithFormat("eyebrow_right_%d.png", i + 1);
        m_rightHair[i] =
            addSprite(this, QelString::fetchstring(hair), kRightHairAt[i].x, kRightHairAt[i].y, 5);
    }

    m_headTowel = addSprite(this, "MakeOver_character_towel.png", 374, 760, 3);
    // Behind the strip (z-order 6), stretched up to the strip's height.
    m_stripBacking = addSprite(this, "MakeOver_panel.png", 384, 228, 5, 1.f, 1.5f);

    // The small window has a particle file of its own, scaled by the mean ratio.
    if (smallWindow()) {
        m_showerWater = engine::ParticleSystem::create("i5 .plist");
        m_showerWater->setScale(meanRatio());
    } else {
        m_showerWater = engine::ParticleSystem::create("IPAD_NEW.plist");
        m_showerWater->setScaleX(sx());
        m_showerWater->setScaleY(sy());
    }
    m_showerWater->setPosition(kOutOfSight, kOutOfSight);
    addChild(m_showerWater, kParticleZ);

    m_washZone = addSprite(this, "shower_dummy.png", kParked, kParked, 5);
    QelImage::applyHidden(m_washZone, true);

    m_showerZone = addSprite(this, "Dummy.png", 600, 210, 10, 0.5f, 0.3f);
    QelImage::applyRotation(m_showerZone, 90.f);
    QelImage::applyHidden(m_showerZone, true);

    m_faceZone = addSprite(this, "Dummy.png", 370, 550, 5, 0.5f, 0.8f);
    QelImage::applyHidden(m_faceZone, true);
}

void MakeOver_1::panel_1_tool() {
    engine::Node* page = strip().page(1);
    m_creamBottle = addSprite(page, "Makeover_creamBottle.png", 180, 177, kToolZ);
    m_creamHeart = addSprite(page, "Makeover_creamHeart.png", 300, 167, kToolZ);

    m_purpleMask = addSprite(this, "make0ver_purple_mask.png", 385, 552, 5);
    QelImage::applyAlpha(m_purpleMask, 0);
    m_pinkMask = addSprite(this, "makeover_pink_mask.png", 385, 552, 5);
    QelImage::applyAlpha(m_pinkMask, 0);
    m_greenMask = addSprite(this, "makeover_green_mask.png", 385, 552, 5);
    QelImage::applyAlpha(m_greenMask, 0);

    m_shower[0] =
        addSprite(page, "makeover_panel_shower.png", kShowerAt[0].x, kShowerAt[0].y, kToolZ);
    QelImage::applyAnchorPoint(m_shower[0], 0.65f, 0.8f);

    m_dirt = addSprite(this, "Makeover_face_dairty_mack.png", 386, 563, 10);
}

void MakeOver_1::panel_2_tool() {
    engine::Node* page = strip().page(2);
    m_pimpleRemover =
        addSprite(page, "pimpals_remover_on_panel.png", kPickerAt.x, kPickerAt.y, kToolZ);
    m_dotCreamBottle = addSprite(page, "pimpals_dot_cream_bottel.png", 432, 190, kToolZ);
    m_dotCreamBrush =
        addSprite(page, "pimpals_dot_cream_brush.png", kBrushAt.x, kBrushAt.y, kToolZ);
    m_shower[1] =
        addSprite(page, "makeover_panel_shower.png", kShowerAt[1].x, kShowerAt[1].y, kToolZ);
    QelImage::applyAnchorPoint(m_shower[1], 0.65f, 0.8f);

    m_pimpleDots = addSprite(this, "pimpals_dot.png", 388, 563, 5);
    for (int i = 0; i < kPimples; ++i) {
        const engine::Vec2 at = dp(kPimpleAt[i].x, kPimpleAt[i].y);
        m_pimple[i] = QelImage::imageAdd(this, "makeover_pimple-p1.png", at.x, at.y);
        QelImage::applyScale(m_pimple[i], meanRatio());
        reorderChild(m_pimple[i], 5);
    }
}

void MakeOver_1::panel_3_tool() {
    engine::Node* page = strip().page(3);
    m_tweezer = addSprite(page, "makeover_eyebrow_remover.png", kPickerAt.x, kPickerAt.y, kToolZ);
    m_scrubBottle = addSprite(page, "Makeover_cream_bottel_p3.png", 432, 190, kToolZ);
    m_scrubBrush =
        addSprite(page, "makeovercream_bottel_brush.png", kBrushAt.x, kBrushAt.y, kToolZ);
    m_shower[2] =
        addSprite(page, "makeover_panel_shower.png", kShowerAt[2].x, kShowerAt[2].y, kToolZ);
    QelImage::applyAnchorPoint(m_shower[2], 0.65f, 0.8f);

    m_faceSpots = addSprite(this, "makeover_face_dot.png", 375, 524, 3);
}

void MakeOver_1::panel_4_tool() {
    engine::Node* page = strip().page(4);
    m_towel = addSprite(page, "panel_towel.png", kTowelAt.x, kTowelAt.y, kToolZ, 1.1f, 1.1f);

    for (int k = 0; k < 2; ++k) {
        const engine::Vec2 at = dp(kParked, kParked);
        m_eyeLemon[k] = QelImage::imageAdd(this, "lemon_left_eye.png", at.x, at.y);
        QelImage::applyScale(m_eyeLemon[k], meanRatio());
        reorderChild(m_eyeLemon[k], 5);
        m_eyeLemon[k]->setTag(kLemonNotPlaced);
    }

    m_steamer = addSprite(page, "panel_steam.png", kSteamerAt.x, kSteamerAt.y, kToolZ);
    m_steamer->setTag(kSteamerMayComplete);
    m_lemonPlate = addSprite(page, "lemon_pleat.png", 174, 163, kToolZ);
    for (int k = 0; k < 2; ++k) {
        m_lemonSlice[k] = addSprite(page, "lemon_on_pleat.png", kSliceStartAt[k].x,
                                    kSliceStartAt[k].y, 21, 1.f, 1.3f);
    }

    restoreEyeTargets();

    for (int i = 0; i < kDrops; ++i) {
        m_drop[i] = addSprite(this, "Water_Drop1_animation.png", kDropAt[i].x, kDropAt[i].y, 6);
        QelImage::applyHidden(m_drop[i], true);
    }
}

void MakeOver_1::panel_5_tool() {
    engine::Node* page = strip().page(5);
    m_perfumeBottle = addSprite(page, "spery_panel_bottel.png", kPerfumeAt.x, kPerfumeAt.y, 500);

    m_perfumeShadow = addSprite(this, "spery_bottel_shadow.png", 270, 490, 5);
    QelImage::applyHidden(m_perfumeShadow, true);
    QelImage::applyAlpha(m_perfumeShadow, 150);
}

// --- touch began ------------------------------------------------------------------------

void MakeOver_1::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const bool onStrip = stripTouchBegan(touches);
    const engine::Vec2 p = strip().touchPoint();
    m_touchMarker->setPosition(p);
    if (!onStrip) {
        return;
    }
    // A second finger while a tool is held must neither page the strip under the tool
    // nor pick up another tool and strand the first one off its page.
    if (m_held != HeldTool::None) {
        strip().setTouchMode(ToolStrip::kModeTool);
        return;
    }
    switch (strip().currentPage()) {
    case 1:
        pickUpPage1(p);
        break;
    case 2:
        pickUpPage2(p);
        break;
    case 3:
        pickUpPage3(p);
        break;
    case 4:
        pickUpPage4(p);
        break;
    case 5:
        pickUpPage5(p);
        break;
    default:
        break;
    }
}

void MakeOver_1::hold(HeldTool tool) {
    m_held = tool;
    strip().setTouchMode(ToolStrip::kModeTool);
}

void MakeOver_1::pickUpShower(int page, const engine::Vec2& p) {
    // The page-2 shower is picked up without the selection click.
    if (page != 2) {
        QelSound::playEffect(kSelect);
    }
    playLoop("shower.mp3");
    if (page == 1) {
        m_showerZone->setPosition(p);
    }
    engine::Sprite* shower = m_shower[page - 1];
    QelImage::imageChange(shower, "makeover_shower.png");
    shower->setPosition(p);
    if (smallWindow()) {
        m_showerWater->setPosition(p.x - 30, p.y + 70);
    } else if (page == 1) {
        m_showerWater->setPosition(p.x - 85 * sx(), p.y + 140 * sy());
    } else {
        m_showerWater->setPosition(p.x - 90 * sx(), p.y + 150 * sy());
    }
    hold(page == 1 ? HeldTool::Shower1 : page == 2 ? HeldTool::Shower2 : HeldTool::Shower3);
}

void MakeOver_1::pickUpPage1(const engine::Vec2& p) {
    // The cream bottle is decoration: touching it does nothing.
    if (isOn(p, m_creamHeart)) {
        QelSound::playEffect(kSelect);
        QelImage::applyAlpha(m_purpleMask, 0);
        hold(HeldTool::CreamHeart);
    } else if (isOn(p, m_showerZone)) {
        pickUpShower(1, p);
    }
}

void MakeOver_1::pickUpPage2(const engine::Vec2& p) {
    if (isOn(p, m_pimpleRemover)) {
        QelSound::playEffect(kSelect);
        QelImage::imageChange(m_pimpleRemover, "pimpals_remover.png");
        m_pimpleRemover->setPosition(p);
        hold(HeldTool::PimpleRemover);
    } else if (isOn(p, m_dotCreamBrush)) {
        QelSound::playEffect(kSelect);
        m_dotCreamBrush->setPosition(p);
        QelImage::applyAlpha(m_pinkMask, 0);
        hold(HeldTool::DotCreamBrush);
    } else if (isOn(p, m_showerZone)) {
        pickUpShower(2, p);
    }
}

void MakeOver_1::pickUpPage3(const engine::Vec2& p) {
    if (isOn(p, m_tweezer)) {
        QelSound::playEffect(kSelect);
        m_tweezer->setPosition(p);
        hold(HeldTool::Tweezer);
    } else if (isOn(p, m_scrubBrush)) {
        QelSound::playEffect(kSelect);
        m_scrubBrush->setPosition(p);
        QelImage::applyAlpha(m_greenMask, 0);
        hold(HeldTool::ScrubBrush);
    } else if (isOn(p, m_showerZone)) {
        pickUpShower(3, p);
    }
}

void MakeOver_1::pickUpPage4(const engine::Vec2& p) {
    if (isOn(p, m_lemonSlice[0])) {
        QelSound::playEffect(kSelect);
        reorderChild(m_eyeLemon[1], kLemonRestZ);
        hold(HeldTool::LemonSlice1);
    }
    if (isOn(p, m_lemonSlice[1])) {
        QelSound::playEffect(kSelect);
        hold(HeldTool::LemonSlice2);
        return;
    }
    if (isOn(p, m_steamer)) {
        QelSound::playEffect(kSelect);
        playLoop("steam.mp3");
        hold(HeldTool::Steamer);
        m_steamer->setPosition(p);
        // The last drag's steam is parked for good: one emitter at a time is enough.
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
        return;
    }
    if (isOn(p, m_towel)) {
        QelSound::playEffect(kSelect);
        hold(HeldTool::Towel);
        m_towel->setPosition(p);
        // The towel takes the slices off the eyes.
        resetLemons();
    }
}

void MakeOver_1::pickUpPage5(const engine::Vec2& p) {
    if (isOn(p, m_perfumeBottle)) {
        QelSound::playEffect(kSelect);
        QelImage::imageChange(m_perfumeBottle, "makeover_spery_bottel.png");
        m_perfumeBottle->setPosition(p);
        hold(HeldTool::PerfumeBottle);
    }
    // The first strip touch after a spray never pages the strip.
    if (m_perfumeAimed) {
        QelSound::playEffect(kSelect);
        strip().setTouchMode(ToolStrip::kModeTool);
        m_perfumeAimed = false;
    }
}

// --- touch moved ------------------------------------------------------------------------

void MakeOver_1::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const StripDrag drag = stripTouchMoved(touches);
    const int page = strip().currentPage();
    // The shower zone waits where the next page's shower (or the perfume's aim) will be.
    if (drag == StripDrag::Left) {
        if (page == 1) {
            m_showerZone->setPosition(dp(640, 180));
        } else if (page == 2) {
            m_showerZone->setPosition(dp(660, 170));
        } else if (page == 4) {
            m_showerZone->setPosition(dp(270, 450));
        }
    } else if (drag == StripDrag::Right) {
        if (page == 2) {
            m_showerZone->setPosition(dp(640, 180));
        } else if (page == 3) {
            m_showerZone->setPosition(dp(660, 170));
        } else if (page == 4) {
            m_showerZone->setPosition(dp(270, 450));
        }
    }

    const engine::Vec2 p = strip().touchPoint();
    switch (m_held) {
    case HeldTool::None:
        break;
    case HeldTool::CreamHeart:
    case HeldTool::DotCreamBrush:
    case HeldTool::ScrubBrush:
        dragCream(m_held, p);
        break;
    case HeldTool::Shower1:
        dragShower(1, p);
        break;
    case HeldTool::Shower2:
        dragShower(2, p);
        break;
    case HeldTool::Shower3:
        dragShower(3, p);
        break;
    case HeldTool::PimpleRemover:
    case HeldTool::Tweezer:
        dragPicker(m_held, p);
        break;
    case HeldTool::LemonSlice1:
        dragLemon(1, p);
        break;
    case HeldTool::LemonSlice2:
        dragLemon(2, p);
        break;
    case HeldTool::Steamer:
        dragSteamer(p);
        break;
    case HeldTool::Towel:
        dragTowel(p);
        break;
    case HeldTool::PerfumeBottle:
        dragPerfume(p);
        break;
    }
}

void MakeOver_1::toFront(engine::Node* tool) {
    setting_btn_hide();
    tool->getParent()->reorderChild(tool, kDraggedZ);
}

void MakeOver_1::dragCream(HeldTool tool, engine::Vec2 p) {
    engine::Sprite* brush = nullptr;
    engine::Sprite* mask = nullptr;
    bool* applied = nullptr;
    bool* soundOn = nullptr;
    const char* sound = nullptr;
    switch (tool) {
    case HeldTool::CreamHeart:
        brush = m_creamHeart;
        mask = m_purpleMask;
        applied = &m_purpleApplied;
        soundOn = &m_heartSoundOn;
        sound = "apply cream.mp3";
        break;
    case HeldTool::DotCreamBrush:
        brush = m_dotCreamBrush;
        mask = m_pinkMask;
        applied = &m_pinkApplied;
        soundOn = &m_dotBrushSoundOn;
        sound = "brush cream.mp3";
        break;
    default:
        brush = m_scrubBrush;
        mask = m_greenMask;
        applied = &m_greenApplied;
        soundOn = &m_scrubSoundOn;
        sound = "scruber cream.mp3";
        break;
    }

    toFront(brush);
    // The scrub brush is drawn with its bristles left of the finger.
    brush->setPosition(tool == HeldTool::ScrubBrush ? p.x + 50 * sx() : p.x, p.y);
    m_touchMarker->setPosition(p);

    if (tool == HeldTool::CreamHeart && !m_packVoiceSaid) {
        QelSound::playEffect("aha face pack.mp3");
        m_packVoiceSaid = true;
    }

    // Every cream is spread over the same face area: the purple mask's box.
    if (hits(m_touchMarker, m_purpleMask)) {
        *applied = true;
        if (!*soundOn) {
            playLoop(sound);
            *soundOn = true;
        }
        if (tool == HeldTool::CreamHeart) {
            m_purpleWashed = false;
        } else if (tool == HeldTool::DotCreamBrush) {
            m_pinkWashed = false;
        }
        if (mask->getOpacity() < kOpacityAlmostFull) {
            const int opacity = mask->getOpacity() + kOpacityStep;
            QelImage::applyAlpha(mask, static_cast<float>(opacity));
            engine::log("opacity %d", opacity);
        } else {
            QelImage::applyAlpha(mask, 255);
        }
    } else {
        *soundOn = false;
        stopAllSounds();
    }
}

void MakeOver_1::dragShower(int page, engine::Vec2 p) {
    engine::Sprite* shower = m_shower[page - 1];
    toFront(shower);

    p.y = std::min(p.y, kShowerTopY * sy());
    m_showerZone->setPosition(p);
    shower->setPosition(p);

    if (page == 1) {
        QelImage::applyRotation(m_washZone, 35.f);
        QelImage::applyScaleY(m_washZone, 2.0f);
    } else if (page == 2) {
        QelImage::applyRotation(m_washZone, 35.f);
    }
    if (smallWindow()) {
        QelImage::applyScaleY(m_washZone, 0.7f);
        m_showerWater->setPosition(p.x - 30, p.y + 70);
        m_washZone->setPosition(p.x - 80, p.y);
    } else {
        m_showerWater->setPosition(p.x - 100 * sx(), p.y + 135 * sy());
        m_washZone->setPosition(p.x - 130 * sx(), p.y + 70 * sy());
    }

    engine::Sprite* mask = page == 1 ? m_purpleMask : page == 2 ? m_pinkMask : m_greenMask;
    engine::Sprite* companion = page == 1 ? m_dirt : page == 2 ? m_pimpleDots : m_faceSpots;
    const bool applied = page == 1 ? m_purpleApplied : page == 2 ? m_pinkApplied : m_greenApplied;
    if (!applied || !hits(m_washZone, m_faceZone)) {
        return;
    }
    // Page 1 only: no pack on the face, nothing to wash.
    if (page == 1 && mask->getOpacity() == 0) {
        return;
    }
    if (mask->getOpacity() > kOpacityAlmostGone) {
        fade(mask);
        fade(companion);
        return;
    }
    QelImage::applyAlpha(mask, 0);
    QelImage::applyAlpha(companion, 0);
    QelImage::applyHidden(companion, true);
    if (page == 1) {
        if (!m_purpleWashed) {
            QelSound::playEffect("aha.mp3");
            m_purpleApplied = false;
            m_purpleWashed = true;
            create_complete_particle();
        }
    } else if (page == 2) {
        if (!m_pinkWashed) {
            QelSound::playEffect("good job.mp3");
            m_pinkWashed = true;
            m_pinkApplied = false;
            create_complete_particle();
        }
    } else if (!m_washFired) {
        QelSound::playEffect("yes.mp3");
        m_washFired = true;
        create_complete_particle();
        m_greenApplied = false;
    }
}

void MakeOver_1::dragPicker(HeldTool tool, engine::Vec2 p) {
    engine::Sprite* picker = tool == HeldTool::Tweezer ? m_tweezer : m_pimpleRemover;
    toFront(picker);
    picker->setPosition(p);
    if (tool == HeldTool::Tweezer) {
        QelImage::imageChange(m_tweezer, "tweezer_animation-1.png");
    }

    // The tip is drawn at the tool's left end, a little above the finger.
    QelImage::applyScale(m_tipMarker, 0.1f);
    if (smallWindow()) {
        m_tipMarker->setPosition(p.x - 40, p.y + 5);
    } else {
        m_tipMarker->setPosition(p.x - 100 * sx(), p.y + 25 * sy());
    }

    if (tool == HeldTool::PimpleRemover) {
        if (!m_pimpleVoiceSaid) {
            QelSound::playEffect("get rid of this pimples.mp3");
            m_pimpleVoiceSaid = true;
        }
        for (int i = 0; i < kPimples; ++i) {
            if (hits(m_tipMarker, m_pimple[i]) && m_pimple[i]->isVisible()) {
                QelImage::applyHidden(m_pimple[i], true);
                QelSound::playEffect("pipple removal.mp3");
            }
            const bool allGone = std::none_of(std::begin(m_pimple), std::end(m_pimple),
                                              [](engine::Node* n) { return n->isVisible(); });
            if (allGone && !m_pimplesDone) {
                create_complete_particle();
                m_pimplesDone = true;
            }
        }
        return;
    }

    for (int i = 0; i < kRightHairs; ++i) {
        if (i < kLeftHairs && hits(m_tipMarker, m_leftHair[i]) && m_leftHair[i]->isVisible()) {
            QelImage::applyHidden(m_leftHair[i], true);
            QelSound::playEffect("eye lash cut.mp3");
        }
        if (hits(m_tipMarker, m_rightHair[i]) && m_rightHair[i]->isVisible()) {
            QelImage::applyHidden(m_rightHair[i], true);
            QelSound::playEffect("eye lash cut.mp3");
        }
        const auto visible = [](engine::Node* n) { return n->isVisible(); };
        const bool allGone = std::none_of(std::begin(m_leftHair), std::end(m_leftHair), visible) &&
                             std::none_of(std::begin(m_rightHair), std::end(m_rightHair), visible);
        if (allGone && !m_eyebrowsDone) {
            create_complete_particle();
            m_eyebrowsDone = true;
        }
    }
}

void MakeOver_1::dragLemon(int k, engine::Vec2 p) {
    engine::Sprite* lemon = m_eyeLemon[k - 1];
    m_lemonSlice[k - 1]->setPosition(dp(kOutOfSight, kOutOfSight));
    // A slice that reached an eye stays there for the rest of the drag, since it keeps
    // touching the target.
    if (lemon->boundingBox().intersectsRect(m_leftTarget)) {
        lemon->setPosition(dp(kLeftEyeAt.x, kLeftEyeAt.y));
        lemon->setTag(kLemonPlaced);
        m_eyeMark[k - 1] = 1;
    } else if (lemon->boundingBox().intersectsRect(m_rightTarget)) {
        lemon->setPosition(dp(kRightEyeAt.x, kRightEyeAt.y));
        lemon->setTag(kLemonPlaced);
        m_eyeMark[k - 1] = 2;
    } else {
        lemon->setPosition(p);
        reorderChild(lemon, kLemonDragZ);
    }
}

void MakeOver_1::dragSteamer(engine::Vec2 p) {
    toFront(m_steamer);
    m_steamer->setPosition(p);
    if (m_steam) {
        m_steam->setPosition(p.x, p.y + 50 * sy());
    }
    for (int k = 1; k <= 2; ++k) {
        if (hits(m_steamer, m_eyeLemon[k - 1])) {
            steamLemon(k);
        }
    }
}

void MakeOver_1::steamLemon(int k) {
    if (m_eyeLemon[0]->getTag() == kLemonPlaced && m_eyeLemon[1]->getTag() == kLemonPlaced) {
        both_lemon_placed();
        return;
    }
    resetLemon(k);
    completeLemonStep();
}

void MakeOver_1::both_lemon_placed() {
    resetLemons();
    completeLemonStep();
}

void MakeOver_1::completeLemonStep() {
    if (m_steamer->getTag() != kSteamerMayComplete) {
        return;
    }
    scheduleOnce(
        "lemon_complete", [this](float) { create_complete_particle(); }, 0.f);
    m_steamer->setTag(kSteamerCompleted);
}

void MakeOver_1::dragTowel(engine::Vec2 p) {
    setting_btn_hide();
    QelImage::imageChange(m_towel, "face_towel.png");
    m_towel->getParent()->reorderChild(m_towel, kDraggedZ);
    m_towel->setPosition(p);

    // The rubbing is heard over the face only; the towel wipes everywhere.
    const bool overFace = p.x >= 200 * sx() && p.x <= 600 * sx() && p.y <= 800 * sy();
    if (overFace) {
        if (!m_towelRubbing) {
            playLoop("towel rub.mp3");
            m_towelRubbing = true;
        }
    } else {
        stopAllSounds();
        m_towelRubbing = false;
    }

    for (int i = 0; i < kDrops; ++i) {
        if (hits(m_towel, m_drop[i]) && m_drop[i]->getTag() == kDropShown) {
            --m_dropsLeft;
            m_drop[i]->setTag(kDropWiped);
            QelImage::applyHidden(m_drop[i], true);
        }
        if (m_dropsLeft == 0 && !m_washFired && m_dropsRunning) {
            m_washFired = true;
            QelSound::playEffect("good.mp3");
            create_complete_particle();
            m_dropsRunning = false;
        }
    }
}

void MakeOver_1::dragPerfume(engine::Vec2 p) {
    toFront(m_perfumeBottle);
    m_perfumeBottle->setPosition(p);
    QelImage::applyHidden(m_perfumeShadow, false);
    // On page 5 the shower zone is the perfume's target over the face.
    if (hits(m_showerZone, m_perfumeBottle)) {
        m_perfumeBottle->setPosition(dp(270, 490));
        QelImage::imageChange(m_perfumeBottle, "makeover_spery_bottel.png");
        m_perfumeAimed = true;
    }
}

// --- touch ended ------------------------------------------------------------------------

void MakeOver_1::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    finishTouch(touches, false);
}

void MakeOver_1::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    finishTouch(touches, true);
}

void MakeOver_1::finishTouch(const std::vector<engine::Touch*>& touches, bool cancelled) {
    if (touches.empty()) {
        return;
    }
    stopAllSounds();
    // A cancelled swipe never turns the page.
    if (cancelled) {
        stripTouchCancelled(touches);
    } else {
        stripTouchEnded(touches);
    }
    putBack();
    m_held = HeldTool::None;
}

void MakeOver_1::putBack() {
    switch (m_held) {
    case HeldTool::None:
        break;
    case HeldTool::CreamHeart:
        setting_btn_show();
        m_creamHeart->setPosition(285 * sx() + 15, 167 * sy());
        strip().page(1)->reorderChild(m_creamHeart, kToolZ);
        m_packVoiceSaid = false;
        m_heartSoundOn = false;
        stopAllSounds();
        QelSound::playEffect("shower plz.mp3");
        break;
    case HeldTool::PimpleRemover:
        setting_btn_show();
        QelImage::imageChange(m_pimpleRemover, "pimpals_remover_on_panel.png");
        strip().page(2)->reorderChild(m_pimpleRemover, kToolZ);
        QelImage::applyScale(m_tipMarker, 1.f);
        m_tipMarker->setPosition(dp(kParked, kParked));
        m_pimpleRemover->setPosition(dp(kPickerAt.x, kPickerAt.y));
        m_pimpleVoiceSaid = false;
        break;
    case HeldTool::DotCreamBrush:
    case HeldTool::ScrubBrush: {
        setting_btn_show();
        engine::Sprite* brush = m_held == HeldTool::DotCreamBrush ? m_dotCreamBrush : m_scrubBrush;
        brush->setPosition(dp(kBrushAt.x, kBrushAt.y));
        brush->getParent()->reorderChild(brush, kToolZ);
        (m_held == HeldTool::DotCreamBrush ? m_dotBrushSoundOn : m_scrubSoundOn) = false;
        stopAllSounds();
        QelSound::playEffect("shower plz.mp3");
        break;
    }
    case HeldTool::Tweezer:
        setting_btn_show();
        QelImage::imageChange(m_tweezer, "makeover_eyebrow_remover.png");
        m_tweezer->setPosition(dp(kPickerAt.x, kPickerAt.y));
        strip().page(3)->reorderChild(m_tweezer, kToolZ);
        m_tipMarker->setPosition(dp(kParked, kParked));
        QelImage::applyScale(m_tipMarker, 1.f);
        break;
    case HeldTool::Shower1:
        putBackShower(1);
        break;
    case HeldTool::Shower2:
        putBackShower(2);
        break;
    case HeldTool::Shower3:
        putBackShower(3);
        break;
    case HeldTool::LemonSlice1:
        putBackLemon(1);
        break;
    case HeldTool::LemonSlice2:
        putBackLemon(2);
        break;
    case HeldTool::Steamer:
        putBackSteamer();
        break;
    case HeldTool::Towel:
        putBackTowel();
        break;
    case HeldTool::PerfumeBottle:
        putBackPerfume();
        break;
    }
}

void MakeOver_1::putBackShower(int page) {
    setting_btn_show();
    engine::Sprite* shower = m_shower[page - 1];
    shower->setPosition(dp(kShowerAt[page - 1].x, kShowerAt[page - 1].y));
    QelImage::imageChange(shower, "makeover_panel_shower.png");
    shower->getParent()->reorderChild(shower, kToolZ);
    m_showerWater->setPosition(dp(kParked, kParked));
    m_washZone->setPosition(dp(kParked, kParked));
    if (page == 3) {
        m_showerZone->setPosition(dp(660, 170));
        m_washFired = false;
    } else {
        m_showerZone->setPosition(dp(600, 210));
    }
}

void MakeOver_1::putBackLemon(int k) {
    // The settings stayed visible for the lemons, so there is nothing to show again.
    engine::Sprite* lemon = m_eyeLemon[k - 1];
    if (lemon->getTag() == kLemonNotPlaced) {
        m_lemonSlice[k - 1]->setPosition(dp(kSlicePlateAt[k - 1].x, kSlicePlateAt[k - 1].y));
        lemon->setPosition(dp(kOutOfSight, kOutOfSight));
        reorderChild(lemon, kLemonRestZ);
    }
    // The eye this slice lies on takes no other slice until the lemons are reset.
    if (m_eyeMark[k - 1] == 1) {
        m_eyeMark[k - 1] = 0;
        m_leftTarget = kTakenEyeTarget;
    } else if (m_eyeMark[k - 1] == 2) {
        m_eyeMark[k - 1] = 0;
        m_rightTarget = kTakenEyeTarget;
    }
}

void MakeOver_1::putBackSteamer() {
    setting_btn_show();
    // A slice steamed off on the last move before the finger lifted still completes the
    // step: the burst waits for the next frame, so fire it now rather than drop it.
    if (isScheduled("lemon_complete")) {
        unschedule("lemon_complete");
        create_complete_particle();
    }
    m_dropsRunning = true;
    m_steamer->setTag(kSteamerMayComplete);
    m_steamer->setPosition(dp(kSteamerAt.x, kSteamerAt.y));
    strip().page(4)->reorderChild(m_steamer, kToolZ);
    if (m_steam) {
        m_steam->setPosition(dp(kParked, kParked));
    }
    startWaterDrops();
}

void MakeOver_1::putBackTowel() {
    setting_btn_show();
    m_towelRubbing = false;
    m_washFired = false;
    stopAllSounds();
    QelImage::imageChange(m_towel, "panel_towel.png");
    m_towel->setPosition(dp(kTowelAt.x, kTowelAt.y));
    strip().page(4)->reorderChild(m_towel, kToolZ);
}

void MakeOver_1::putBackPerfume() {
    setting_btn_show();
    QelImage::applyHidden(m_perfumeShadow, true);
    if (!m_perfumeAimed) {
        m_perfumeBottle->setPosition(dp(kPerfumeAt.x, kPerfumeAt.y));
        QelImage::imageChange(m_perfumeBottle, "spery_panel_bottel.png");
        strip().page(5)->reorderChild(m_perfumeBottle, kToolZ);
        return;
    }
    // Tilt to spray, straighten, then float back to the strip.
    m_perfumeBottle->setPosition(dp(270, 470));
    const engine::Vec2 home = dp(kPerfumeAt.x, kPerfumeAt.y);
    QelImage::applyAction(m_perfumeBottle,
                          QelSequence::applySequence(QelRotateTo::applyRotate(0.5f, 30.f),
                                                     QelRotateTo::applyRotate(0.5f, 0.f),
                                                     QelMoveTo::applyMove(1.0f, home.x, home.y),
                                                     nullptr));
    scheduleOnce(
        "spray_particle", [this](float) { spray_particle(); }, 0.5f);
    scheduleOnce(
        "spray_particle_remove", [this](float) { spray_particle_remove(); }, 0.8f);
}

// --- lemons, drops, perfume -------------------------------------------------------------

void MakeOver_1::restoreEyeTargets() {
    m_leftTarget = designRect(kLeftEyeTarget, sx(), sy());
    m_rightTarget = designRect(kRightEyeTarget, sx(), sy());
}

void MakeOver_1::resetLemon(int k) {
    engine::Sprite* lemon = m_eyeLemon[k - 1];
    reorderChild(lemon, kLemonRestZ);
    restoreEyeTargets();
    lemon->setTag(kLemonNotPlaced);
    m_eyeMark[k - 1] = 0;
    m_lemonSlice[k - 1]->setPosition(dp(kSlicePlateAt[k - 1].x, kSlicePlateAt[k - 1].y));
    lemon->setPosition(dp(kOutOfSight, kOutOfSight));
}

void MakeOver_1::resetLemons() {
    resetLemon(1);
    resetLemon(2);
}

void MakeOver_1::startWaterDrops() {
    engine::Random& random = engine::Engine::current().random();
    for (engine::Sprite* drop : m_drop) {
        const float delay = static_cast<float>(random.lrand48() % 4 + 1);
        QelImage::applyHidden(drop, false);
        drop->stopAllActions();
        QelImage::applyAction(
            drop,
            QelSequence::applySequence(
                QelDelayTime::applyDelayTime(delay),
                QelCallFuncN::applyCallFuncN(this, &MakeOver_1::WaterDropAnimation), nullptr));
        drop->setTag(kDropShown);
    }
    m_dropsLeft = kDrops;
}

void MakeOver_1::hideWaterDrops() {
    for (engine::Sprite* drop : m_drop) {
        QelImage::applyHidden(drop, true);
    }
}

void MakeOver_1::WaterDropAnimation(engine::Node* drop) {
    std::vector<std::string> frames;
    frames.reserve(kDropFrames);
    for (int i = 1; i <= kDropFrames; ++i) {
        frames.push_back(
            QelString::fetchstring(QelString::stringWithFormat("Water_Drop%d_animation.png", i)));
    }
    m_dropAnimation = engine::Animation::create(frames, 0.1f);
    drop->runAction(
        QelRepeatForever::applyRepeatForever(engine::Animate::create(m_dropAnimation.get())));
}

void MakeOver_1::spray_particle() {
    QelSound::playEffect("perfume spray.mp3");
    m_perfumeMist->setPosition(dp(305, 540));
    ++m_sprayCount;
    if (m_sprayCount == 3) {
        QelSound::playEffect("hey i am looking beautiful again.mp3");
        create_complete_particle();
        m_sprayCount = 0;
    }
}

void MakeOver_1::spray_particle_remove() {
    m_perfumeMist->setPosition(kParked, kParked);
}

// --- page change ------------------------------------------------------------------------

void MakeOver_1::clearAppliedMarks() {
    m_purpleApplied = m_pinkApplied = m_greenApplied = false;
}

void MakeOver_1::stripPageChanged(const StripPageChange& change) {
    // Leaving a cream page takes its half-spread cream off; what a wash removed stays.
    if (change.direction == StripDrag::Left) {
        if (change.from == 1 && change.to == 2) {
            QelImage::applyAlpha(m_purpleMask, 0);
            clearAppliedMarks();
        } else if (change.from == 2 && change.to == 3) {
            QelImage::applyAlpha(m_pinkMask, 0);
            clearAppliedMarks();
        } else if (change.from == 3 && change.to == 4) {
            QelImage::applyAlpha(m_greenMask, 0);
            clearAppliedMarks();
        } else if (change.from == 4 && change.to == 5) {
            m_greenApplied = false;
            m_dropsRunning = false;
            resetLemons();
            hideWaterDrops();
        } else if (change.from == 5 && change.to == 5) {
            engine::log("layer===%d", 5);
            QelImage::applyHidden(m_perfumeShadow, true);
        }
        return;
    }
    if (change.direction != StripDrag::Right) {
        return;
    }
    if (change.from == 1 && change.to == 1) {
        clearAppliedMarks();
    } else if (change.from == 2 && change.to == 1) {
        QelImage::applyAlpha(m_pinkMask, 0);
        clearAppliedMarks();
        m_showerZone->setPosition(dp(640, 180));
    } else if (change.from == 3 && change.to == 2) {
        QelImage::applyAlpha(m_greenMask, 0);
        clearAppliedMarks();
    } else if (change.from == 4 && change.to == 3) {
        m_dropsRunning = false;
        m_showerZone->setPosition(dp(660, 170));
        resetLemons();
        hideWaterDrops();
    } else if (change.from == 5 && change.to == 4) {
        m_sprayCount = 0;
    }
}

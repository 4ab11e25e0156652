/*
 * Runs the face makeover by giving the frame one tool table and five tool groups that all work on
 * the same State object. The page builders fill that State with the sprites, hidden hit shapes and
 * particle systems the groups later test and move, so the state reset has to come before them. A
 * touch moves the finger marker and may pick a tool; a swipe moves the shared shower zone to suit
 * the coming page, and a page change undoes half-done treatments. The operations on lemons, drops
 * and perfume are passed on to their groups.
 */
#include "activities/makeover/MakeOver_1.h"

#include "activities/makeover/MakeOver_1Info.h"
#include "activities/shell/KeptParticle.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"

using namespace makeover;

namespace {

// The touch marker waits here, window points, until the first touch.
constexpr engine::Vec2 kTouchMarkerParked{100000.f, 100000.f};

} // namespace

// The two callbacks join the lemon and drop groups without either knowing the other: the steamer's
// release starts the drops, and the drops group can send the lemons back. They reach m_drops and
// m_lemons when they run, not when they are made, so m_lemons can be constructed before m_drops as
// long as nothing calls the hook during construction.
MakeOver_1::MakeOver_1()
    : ToolStripScene(kMakeOver_1Info, {.hookOnFirstPage = true,
                                       .logTouchBegan = true,
                                       .finishOrder = {FinishStep::StopSounds, FinishStep::EndStrip,
                                                       FinishStep::Release}}),
      m_creams(*this, m_state), m_pickers(*this, m_state),
      m_lemons(*this, m_state, [this] { m_drops.startWaterDrops(); }),
      m_drops(*this, m_state, [this] { m_lemons.resetLemons(); }), m_perfume(*this, m_state) {
    useTools(kTools, {&m_pickers, &m_creams, &m_lemons, &m_drops, &m_perfume}, kDraggedZ);
}

engine::Scene* MakeOver_1::scene() {
    return sceneWith<MakeOver_1>();
}

MakeOver_1* MakeOver_1::create() {
    return make<MakeOver_1>();
}

// --- creation ---------------------------------------------------------------------------

void MakeOver_1::initActivityState() {
    // Nulls the node pointers too, so running this after a builder would lose the nodes that
    // builder stored.
    m_state = State{};
    for (std::size_t i = 0; i < m_state.eyeTargets.size(); ++i) {
        // Eye targets are kept in window points, so the design rectangles are converted here;
        // entry 0 is the left eye, entry 1 the right.
        m_state.eyeTargets[i] = stage().rect(kEyeTarget[i]);
    }
}

void MakeOver_1::buildActivity() {
    m_state.tipMarker = FingerMarker(this, "Makeover_dummy_hide.png", stage().point(Stage::kParked),
                                     {.z = kToolZ, .scale = {sx(), sy()}, .hidden = true});
    ToolStripScene::buildActivity();
}

void MakeOver_1::addNodesAfterAmbient() {
    // Follows the finger unscaled, below the background: only its box matters.
    m_state.touchMarker = FingerMarker(this, "Makeover_dummy_hide.png", kTouchMarkerParked,
                                       {.z = -1, .hidden = false});

    engine::ParticleSystem* mist = kept_particle::create("SprayParticle.plist");
    mist->setPosition(Stage::kParked);
    mist->setScaleX(sx());
    mist->setScaleY(sy());
    // The state holds the mist through a weak pointer, so it is the layer's child list that keeps
    // it alive between sprays.
    addChild(mist, kParticleZ);
    m_state.perfumeMist = mist;
}

void MakeOver_1::character_design(int character) {
    engine::log("selected character is:=%d ", character);
    const Stage& s = stage();
    QelString* name = QelString::stringWithFormat("MakeOver_character-%d.png", character);
    m_state.character = s.sprite(this, QelString::fetchstring(name), {384, 512}, 2);

    for (std::size_t i = 0; i < m_state.leftHairs.size(); ++i) {
        // Picture files count from 1 and the arrays from 0: leftHairs[0] shows eyebrow_left_1.png
        // at kLeftHairAt[0].
        QelString* hair = QelString::stringWithFormat("eyebrow_left_%d.png", int(i) + 1);
        m_state.leftHairs[i] = s.sprite(this, QelString::fetchstring(hair), kLeftHairAt[i], 5);
    }
    for (std::size_t i = 0; i < m_state.rightHairs.size(); ++i) {
        QelString* hair = QelString::stringWithFormat("eyebrow_right_%d.png", int(i) + 1);
        m_state.rightHairs[i] = s.sprite(this, QelString::fetchstring(hair), kRightHairAt[i], 5);
    }

    m_state.headTowel = s.sprite(this, "MakeOver_character_towel.png", {374, 760}, 3);
    // Behind the strip (z-order 6), stretched up to the strip's height.
    m_state.stripBacking = s.sprite(this, "MakeOver_panel.png", {384, 228}, 5, {1.f, 1.5f});

    // The small window has a particle file of its own, scaled by the mean ratio.
    engine::ParticleSystem* water = nullptr;
    if (s.smallWindow()) {
        water = kept_particle::create("i5 .plist");
        water->setScale(meanRatio());
    } else {
        water = kept_particle::create("IPAD_NEW.plist");
        water->setScaleX(sx());
        water->setScaleY(sy());
    }
    water->setPosition(Stage::kOutOfSight);
    addChild(water, kParticleZ);
    m_state.showerWater = water;

    m_state.washZone = s.sprite(this, "shower_dummy.png", Stage::kParked, 5);
    QelImage::applyHidden(m_state.washZone, true);

    // Starts near page 1's shower, whose home is {610, 157}; swipes and page changes move this one
    // shape afterwards, so its meaning depends on the page shown.
    m_state.showerZone = s.sprite(this, "Dummy.png", {600, 210}, 10, {0.5f, 0.3f});
    QelImage::applyRotation(m_state.showerZone, 90.f);
    QelImage::applyHidden(m_state.showerZone, true);

    m_state.faceZone = s.sprite(this, "Dummy.png", {370, 550}, 5, {0.5f, 0.8f});
    QelImage::applyHidden(m_state.faceZone, true);
}

void MakeOver_1::panel_1_tool() {
    // Makes the masks of all three cream pages, not just page 1's, at opacity 0. Their companions
    // come one by one from the builders of pages 1, 2 and 3.
    for (std::size_t k = 0; k < kCreamPages.size(); ++k) {
        m_state.creams[k].mask =
            stage().sprite(this, kCreamPages[k].mask, kCreamPages[k].maskAt, 5);
        QelImage::applyAlpha(m_state.creams[k].mask, 0);
    }
    m_state.creams[0].companion =
        stage().sprite(this, "Makeover_face_dairty_mack.png", {386, 563}, 10);
}

void MakeOver_1::panel_2_tool() {
    m_state.creams[1].companion = stage().sprite(this, "pimpals_dot.png", {388, 563}, 5);
    for (std::size_t i = 0; i < m_state.pimples.size(); ++i) {
        m_state.pimples[i] = stage().meanSprite(this, "makeover_pimple-p1.png", kPimpleAt[i], 5);
    }
}

void MakeOver_1::panel_3_tool() {
    m_state.creams[2].companion = stage().sprite(this, "makeover_face_dot.png", {375, 524}, 3);
}

void MakeOver_1::panel_4_tool() {
    m_lemons.build();
    // The tag lives on the steamer's picture, so the tool sprites must exist before this page is
    // built.
    tools().sprite(Steamer)->setTag(kSteamerMayComplete);
    m_drops.build();
}

void MakeOver_1::panel_5_tool() {
    m_perfume.build();
}

// --- touches ----------------------------------------------------------------------------

void MakeOver_1::touchBegan(const engine::Vec2& p, bool onStrip) {
    m_state.touchMarker.moveTo(p);
    if (!onStrip) {
        return;
    }
    // Read before pickTool, which can change what is held. A second touch while a tool is already
    // carried therefore leaves the perfume's aim alone.
    const bool holding = tools().held() != nullptr;
    pickTool(p);
    if (!holding && strip().currentPage() == 5) {
        m_perfume.touchedAfterSpray();
    }
}

void MakeOver_1::stripMoved(const StripMove& move) {
    // The shower zone waits where the next page's shower (or the perfume's aim) will be.
    const auto& table =
        move.direction == StripDrag::Left ? kShowerZoneSwipingLeft : kShowerZoneSwipingRight;
    // Pages count from 1: swiping left from page 2 reads entry 1, {660, 170}, close to page 3's
    // shower at {655, 169}. The modulo keeps the index inside the table even for a page outside 1
    // to 5.
    const engine::Vec2 at = table[static_cast<std::size_t>(move.page - 1) % table.size()];
    if (at != engine::Vec2{}) {
        stage().place(m_state.showerZone, at);
    }
}

// --- page change ------------------------------------------------------------------------

void MakeOver_1::clearAppliedMarks() {
    // Leaves `washed` as it is; that mark is cleared when cream is spread again.
    for (Cream& cream : m_state.creams) {
        cream.applied = false;
    }
}

void MakeOver_1::stripPageChanged(const StripPageChange& change) {
    const bool left = change.direction == StripDrag::Left;
    // Leaving a cream page takes its half-spread cream off; what a wash removed stays.
    if (change.from != change.to && change.from <= 3) {
        // Page 1 maps to creams[0] and page 3 to creams[2], so `from` must be at least 1 here.
        QelImage::applyAlpha(m_state.creams[static_cast<std::size_t>(change.from - 1)].mask, 0);
        clearAppliedMarks();
        if (change.from == 2 && !left) {
            stage().place(m_state.showerZone, {640, 180});
        }
    } else if (change.from == 4) {
        // Leaving the lemons and drops takes both off the face.
        if (left) {
            m_state.creams[2].applied = false;
        }
        // Unlike the cream branch, this one does not compare `from` with `to`, so a swipe that
        // ends back on page 4 clears the lemons and drops as well.
        m_state.dropsRunning = false;
        if (!left) {
            // A right swipe from page 4 has put the zone at {270, 450}, the perfume's aim. Without
            // this move page 3 would open with its shower's grab area over the face.
            stage().place(m_state.showerZone, {660, 170});
        }
        m_lemons.resetLemons();
        m_drops.hideWaterDrops();
    } else if (change.from == 5 && left) {
        engine::log("layer===%d", 5);
        QelImage::applyHidden(m_state.perfumeShadow, true);
    } else if (change.from == 5) {
        // Sprays do not carry over: after two sprays and a swipe back, the reward again takes
        // three.
        m_state.sprayCount = 0;
    } else if (change.from == 1 && !left) {
        // Reached just when the swipe ends on page 1 again, because a real change away from page 1
        // takes the first branch. The marks are cleared but the mask keeps its opacity.
        clearAppliedMarks();
    }
}

// --- the game's named operations --------------------------------------------------------

void MakeOver_1::both_lemon_placed() {
    m_lemons.both_lemon_placed();
}

void MakeOver_1::WaterDropAnimation(engine::Node* drop) {
    m_drops.WaterDropAnimation(drop);
}

void MakeOver_1::spray_particle() {
    m_perfume.spray_particle();
}

void MakeOver_1::spray_particle_remove() {
    m_perfume.spray_particle_remove();
}

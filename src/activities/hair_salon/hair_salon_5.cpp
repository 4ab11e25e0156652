/*
 * Builds the salon and routes its touches. buildActivity fills m_state with the head zone,
 * particles, markers and hair, and both tool groups work on that same state. A touch first moves
 * the markers; then the marker's height and the active tool decide whether the colour page, the
 * strand tools or nothing responds. Control also runs the other way, as the strand tools call back
 * into the scene to deselect, to build sequences and to play loops. When a touch finishes, the
 * markers are parked before the strands and the tool come to rest.
 */
#include "activities/hair_salon/hair_salon_5.h"

#include "activities/hair_salon/HairSalonTools.h"
#include "activities/hair_salon/hair_salon_5Info.h"
#include "activities/shell/KeptParticle.h"
#include "base/SharedState.h"
#include "engine/core/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelLayer.h"

#include <cstdio>

using namespace hair_salon;

namespace {

// The strands of the last touch lose their sequences: the whole head.
constexpr int kLastStrand = HairModel::kCount - 1;

// A particle of `file` waiting off the screen, stretched, at the particles' depth.
engine::ParticleSystem* addParticle(ToolStripScene& scene, const char* file) {
    engine::ParticleSystem* p = kept_particle::create(file);
    scene.stage().place(p, kParticlesStartAt);
    p->setScale(scene.sx(), scene.sy());
    scene.addChild(p, kParticleZ);
    return p;
}

} // namespace

// Page 5 (the colour page) opens only through the colour tool, and keeps still under the
// finger.
hair_salon_5::hair_salon_5()
    : ToolStripScene(
          khair_salon_5Info,
          {.swipePages = 4,
           .followOnShownPages = false,
           .hookOnFirstPage = true,
           .finishOrder = {FinishStep::ShowSettings, FinishStep::EndStrip, FinishStep::StopSounds,
                           FinishStep::Finished, FinishStep::Release}}),
      m_strandTools(*this, m_state), m_colourPage(*this, m_state) {
    // Both groups refer to this scene and to m_state. m_state is declared ahead of them in the
    // class, so it exists before they are constructed and is destroyed after them.
    useTools(kTools, {&m_strandTools, &m_colourPage});
}

engine::Scene* hair_salon_5::scene() {
    return sceneWith<hair_salon_5>();
}

hair_salon_5* hair_salon_5::create() {
    return make<hair_salon_5>();
}

// --- creation ---------------------------------------------------------------------------

void hair_salon_5::buildActivity() {
    // Hidden, but its box still counts: the dryer compares it with the tool marker to tell whether
    // it blows over the head.
    m_state.headZone = stage().sprite(this, "hair-dot_panel.png", kHeadZoneAt, kHeadZoneZ);
    QelImage::applyHidden(m_state.headZone, true);
    m_state.smoke = addParticle(*this, "dryer_smoke.plist");
    m_state.oilDrops = addParticle(*this, "hair_oil_part.plist");
    layer_design();
    character_design(character_no);
    engine::log("character_no %d", character_no);
    for (int k = 1; k <= strip().pages(); ++k) {
        buildPanel(k);
    }
}

// The order matters: the strand layer must exist before stubs and long pieces are built into it,
// and the new hair model before both.
void hair_salon_5::character_design(int character) {
    // The strands' own layer: their depths order them among themselves only.
    engine::LayerColor* strands = QelLayer::layerAdd(this, 0, 0, 0, 0);
    reorderChild(strands, kStrandLayerZ);
    m_state.strandLayer = strands;

    char file[64];
    // Character 2 gives "hair_salon_character-2.png". Even the longest 32-bit number needs only 37
    // characters with the terminator, so 64 is enough.
    std::snprintf(file, sizeof file, "hair_salon_character-%d.png", character);
    m_state.character = stage().sprite(this, file, kCharacterAt, kCharacterZ);
    m_state.backdrop = stage().sprite(this, "MakeOver_panel.png", kBackdropAt, kBackdropZ,
                                      {1.f, kBackdropStretchY});
    const engine::Vec2 stretched{sx(), sy()};
    // The two markers have different jobs: the tip marker's box picks the strands a tool touches,
    // while the tool marker is tested against the head zone and the work line.
    m_state.tipMarker =
        FingerMarker(this, "hair-dot.png", kTipMarkerParkedAt, {kTipMarkerZ, stretched, true});
    m_state.toolMarker = FingerMarker(this, "hide_dot_large.png", kToolMarkerParkedAt,
                                      {kToolMarkerZ, stretched, true});

    m_state.hair = HairModel(sx(), sy(), {});
    SET_character_short_hair();
    SET_characterHair();
}

void hair_salon_5::SET_character_short_hair() {
    m_state.sprites.buildStubs(m_state.strandLayer, m_state.hair);
}

void hair_salon_5::SET_characterHair() {
    // The strands' state is reset before the long pieces are built from it, and the pictures can
    // be read only once those pieces exist.
    m_state.hair.reset();
    m_state.sprites.buildLongPieces(m_state.strandLayer, m_state.hair);
    // The boxes follow the pictures as loaded.
    m_state.sprites.readPictures(m_state.hair);
}

void hair_salon_5::panel_5_tool() {
    m_colourPage.build();
}

// --- tools ------------------------------------------------------------------------------

void hair_salon_5::comb_action() {
    // This call and the six below go straight to select, so they do the same as a tap without its
    // selection sound.
    m_strandTools.select(ActiveTool::Comb);
}
void hair_salon_5::dryer_action() {
    m_strandTools.select(ActiveTool::Dryer);
}
void hair_salon_5::CurlyAction() {
    m_strandTools.select(ActiveTool::Curler);
}
void hair_salon_5::StraightnerAction() {
    m_strandTools.select(ActiveTool::Straightener);
}
void hair_salon_5::SciccersAction() {
    m_strandTools.select(ActiveTool::Scissors);
}
void hair_salon_5::TrimmerAction() {
    m_strandTools.select(ActiveTool::Razor);
}
void hair_salon_5::HairoilAction() {
    m_strandTools.select(ActiveTool::HairOil);
}

void hair_salon_5::Stop_Button_Action() {
    Reset_Flag();
    m_strandTools.stopPulses();
}

void hair_salon_5::Reset_Flag() {
    // Clearing the tool also ends the strand work of a touch in progress: moved then returns
    // false, and ended reaches only its default case.
    m_state.active = ActiveTool::None;
    m_state.bottles.reset();
    // The whole head stops here, strand 123 included, whereas the curler's and dryer's own loops
    // end at 122.
    m_state.hair.stopAnimations(0, kLastStrand);
    m_state.sprites.mirror(m_state.hair);
    // ended parks the smoke only while the dryer is active, which it no longer is after this
    // reset, so it has to be parked here.
    if (m_state.smoke) {
        m_state.smoke->setPosition(kParticlesParkedAt);
    }
}

// The strand tools call this from began and moved, and it leads straight back to them. The kind of
// sequence comes from the active tool, so the tool must be set first.
void hair_salon_5::Curly_Stright_Blow_Animation() {
    m_strandTools.buildAnimations();
}

void hair_salon_5::color_bottle_hide() {
    m_colourPage.hideBottles();
}

void hair_salon_5::color_position() {
    m_colourPage.closeCaps();
}

void hair_salon_5::cancel_btn_pressed(engine::Ref*) {
    m_colourPage.cancel();
}

void hair_salon_5::stripPageChanged(const StripPageChange& change) {
    // Another page, or the long rightward swipe on page 1; a leftward swipe on page 4
    // only snaps back.
    if (change.to != change.from || change.direction == StripDrag::Right) {
        Stop_Button_Action();
    }
}

void hair_salon_5::stripMoved(const StripMove& move) {
    // This acts during the drag, without waiting for the page to change. Further moves repeat the
    // reset, which leaves no tool active just as before.
    if (move.page == 3 && move.direction == StripDrag::Left) {
        Stop_Button_Action();
    }
}

// --- touches ----------------------------------------------------------------------------

void hair_salon_5::followFinger(engine::Vec2 p) {
    // The line is a design height scaled to the window: design y 310 lies at 620 when sy = 2.
    // Below it both markers keep their last place.
    if (p.y >= kWorkLine * sy()) {
        m_state.tipMarker.moveTo(p);
        m_state.toolMarker.moveTo(p);
    }
}

// This asks the tool marker, not the finger, so followFinger must run first. If the finger slides
// below the line, the marker stays where it was and the answer does not change until it moves
// again or is parked.
bool hair_salon_5::aboveWorkLine() const {
    return m_state.toolMarker.sprite()->getPosition().y >= kWorkLine * sy();
}

void hair_salon_5::touchBegan(const engine::Vec2& p, bool onStrip) {
    followFinger(p);
    // Kept for the comb, whose later moves pass this starting point to the stroke together with
    // the current one.
    m_state.touchBegan = p;
    if (onStrip) {
        // A touch on the strip picks a tool at most; it does no tool work.
        pickTool(p);
        return;
    }
    if (aboveWorkLine()) {
        m_strandTools.began(p);
    }
}

void hair_salon_5::touchMoved(const engine::Vec2& p) {
    followFinger(p);
    if (!aboveWorkLine()) {
        return;
    }
    // The colour tool is handled before the strand tools and returns, so no strand rule runs while
    // it paints.
    if (m_state.active == ActiveTool::Colour) {
        m_colourPage.paint();
        return;
    }
    m_strandTools.moved(p);
}

void hair_salon_5::touchFinishing(const engine::Vec2& p, bool cancelled) {
    (void)cancelled;
    engine::log("x=%.f y=%.f", static_cast<double>(p.x), static_cast<double>(p.y));
    // Parked before touchFinished runs, so a tool's ended step cannot use the marker positions of
    // the stroke.
    m_state.toolMarker.park();
    m_state.tipMarker.park();
}

void hair_salon_5::touchFinished(const engine::Vec2& p, bool cancelled) {
    (void)p;
    (void)cancelled;
    // The model's sequences stop first; the sprites catch up in the mirror pass that closes ended,
    // which runs whatever tool is active.
    m_state.hair.stopAnimations(0, kLastStrand);
    m_strandTools.ended();
}

/*
 * Runs the back spa activity: it builds the picture of the back and hands the work on it to four
 * tool groups for oil, foam, cream and ice. They share one State, which this scene clears and then
 * fills with node pointers as the creation methods make the sprites. A touch that begins on the
 * strip goes to the cream bottle or the tool picker, and a page change takes back what the tools
 * left on the picture.
 */
#include "activities/back_spa/Back_spa_4.h"

#include "activities/back_spa/Back_spa_4Info.h"
#include "activities/shell/KeptParticle.h"
#include "engine/core/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"

using namespace back_spa;

namespace {

// Above the character at 2 but below the closed eye, blanket and strip backing at 5, so foam and
// cream never cover those.
constexpr int kOverlayZ = 4;
constexpr int kMarkZ = 50;
constexpr int kBackFlowersZ = 500;
constexpr int kOilStreamZ = 100;
// Where the oil stream waits until the bottle first pours, design points.
constexpr engine::Vec2 kOilStreamStart{456000, 832000};

} // namespace

Back_spa_4::Back_spa_4()
    : ToolStripScene(kBack_spa_4Info,
                     {.hookOnFirstPage = true,
                      .logTouchBegan = true,
                      .finishOrder = {FinishStep::ShowSettings, FinishStep::EndStrip,
                                      FinishStep::StopSounds, FinishStep::Release}}),
      m_oil(*this, m_state), m_foam(*this, m_state), m_cream(*this, m_state),
      m_ice(*this, m_state) {
    useTools(kTools, {&m_oil, &m_foam, &m_cream, &m_ice}, kDragZ);
}

engine::Scene* Back_spa_4::scene() {
    return sceneWith<Back_spa_4>();
}

Back_spa_4* Back_spa_4::create() {
    return make<Back_spa_4>();
}

// --- creation ---------------------------------------------------------------------------

void Back_spa_4::initActivityState() {
    // Must run before any sprite is made: the assignment nulls every node pointer as well as the
    // progress flags, so a later call would lose the nodes just stored.
    m_state = State{};
}

void Back_spa_4::character_design(int character) {
    QelString* name = QelString::stringWithFormat("Back_spa_character-%d.png", character);
    m_state.character = stage().sprite(this, QelString::fetchstring(name), {384, 512}, 2);
    m_state.closedEye = stage().sprite(this, "Back_spa_close-eye.png", {325, 705}, 5);
    m_state.blanket = stage().sprite(this, "Back_spa_blancket.png", {394, 204}, 5);
    // Behind the strip (z-order 6), stretched up to the strip's height.
    m_state.stripBacking = stage().sprite(this, "MakeOver_panel.png", {384, 228}, 5, {1.f, 1.5f});
    engine::log("character_no %d", character);
}

void Back_spa_4::panel_1_tool() {
    m_state.foam = stage().sprite(this, "Back_spa_cream-1.png", {365, 406}, kOverlayZ);
    // Present from the start but fully transparent, so a later change of alpha is enough to show
    // it.
    QelImage::applyAlpha(m_state.foam, 0);
    m_foam.placeSoap();
}

void Back_spa_4::panel_2_tool() {
    m_state.cream = stage().sprite(this, "Back_spa_cream-2.png", {365, 406}, kOverlayZ);
    QelImage::applyAlpha(m_state.cream, 0);
}

void Back_spa_4::panel_3_tool() {
    for (int k = 0; k < kCubes; ++k) {
        // Index k ties this mark to icePlaced[k] and kTargetAt[k]; reordering one means reordering
        // all.
        m_state.target[k] = stage().sprite(this, "Back_spa_ice_shadow.png", kTargetAt[k], kMarkZ);
        QelImage::applyHidden(m_state.target[k], true);
    }
    m_state.backFlowers =
        stage().sprite(this, "Back_spa_back_flowers.png", {398, 440}, kBackFlowersZ);
    QelImage::applyHidden(m_state.backFlowers, true);
}

void Back_spa_4::addActivityNodes() {
    engine::ParticleSystem* oil = kept_particle::create("hair_oil_part.plist");
    stage().place(oil, kOilStreamStart);
    oil->setScaleX(sx());
    oil->setScaleY(sy());
    addChild(oil, kOilStreamZ);
    // The state holds the stream only weakly; being a child of this scene is what keeps it alive.
    m_state.oilStream = oil;
}

// --- touches ----------------------------------------------------------------------------

void Back_spa_4::touchBegan(const engine::Vec2& p, bool onStrip) {
    if (!onStrip) {
        return;
    }
    // The cream bottle is no tool: its tap comes before the tools are tested and leaves the
    // touch free to take one. Not while another finger holds a tool (the brush, perhaps).
    if (strip().currentPage() == 2 && !tools().held()) {
        m_cream.touchBottle(p);
    }
    pickTool(p);
}

void Back_spa_4::touchFinishing(const engine::Vec2& p, bool cancelled) {
    if (!cancelled) {
        engine::log("X=%.f    Y=%.f", static_cast<double>(p.x), static_cast<double>(p.y));
    }
}

// --- page change ------------------------------------------------------------------------

void Back_spa_4::reset_function() {
    QelImage::applyAlpha(m_state.foam, 0);
    // The cubes go back to the plate first; on a move from page 3 to 2, stripPageChanged then
    // calls restoreCubes, which has to come after this.
    m_ice.cubesToPlate();
    m_ice.flowersOff();
}

void Back_spa_4::stripPageChanged(const StripPageChange& change) {
    // A long swipe past the last page leaves the strip where it was: nothing to take back.
    if (change.direction == StripDrag::Left && change.from == change.to) {
        return;
    }
    reset_function();
    // Moving from 2 to 1 or 3 hides the cream; staying on 2 keeps it.
    if (change.from == 2 && change.to != 2) {
        QelImage::applyAlpha(m_state.cream, 0);
    }
    if (change.from == 3 && change.to == 2) {
        m_ice.restoreCubes();
    }
}

void Back_spa_4::feeling_cold() {
    m_ice.feeling_cold();
}

void Back_spa_4::thank_u() {
    m_ice.thank_u();
}

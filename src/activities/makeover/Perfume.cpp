/*
 * Lets the player carry a perfume bottle to a spot over the face, sprays when it is let go there
 * and rewards the third spray in a row. Dragging sets perfumeAimed in the shared state, and
 * release reads it to choose between putting the bottle back and playing the timed spray. The flag
 * outlives the release and is cleared by the next strip touch that finds no tool held.
 */
#include "activities/makeover/Perfume.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace makeover {

Perfume::Perfume(ToolStripScene& scene, State& state)
    : m_scene(scene), m_state(state), m_bottle(*this, scene, state) {}

void Perfume::addTo(ToolShelf& shelf) {
    shelf.add(m_bottle);
}

void Perfume::build() {
    m_state.perfumeShadow =
        m_scene.stage().sprite(&m_scene, "spery_bottel_shadow.png", {270, 490}, kToolZ);
    QelImage::applyHidden(m_state.perfumeShadow, true);
    // Half-transparent (150 of 255), it shows where the bottle will snap: both use {270, 490}.
    QelImage::applyAlpha(m_state.perfumeShadow, 150);
}

// The scene calls this after pickTool, so a bottle lifted by the same touch starts its drag
// unaimed.
void Perfume::touchedAfterSpray() {
    if (m_state.perfumeAimed) {
        QelSound::playEffect(kSelect);
        m_scene.strip().setTouchMode(ToolStrip::kModeTool);
        m_state.perfumeAimed = false;
    }
}

void Perfume::spray_particle() {
    QelSound::playEffect("perfume spray.mp3");
    kept_particle::wake(m_state.perfumeMist.get());
    m_scene.stage().place(m_state.perfumeMist.get(), {305, 540});
    ++m_state.sprayCount;
    // The count runs 1, 2, then 3 gives the line and burst and returns to 0.
    if (m_state.sprayCount == 3) {
        QelSound::playEffect("hey i am looking beautiful again.mp3");
        m_scene.create_complete_particle();
        m_state.sprayCount = 0;
    }
}

void Perfume::spray_particle_remove() {
    // Window points, where the mist waited from the start.
    m_state.perfumeMist->setPosition(Stage::kParked);
}

Perfume::BottleTool::BottleTool(Perfume& group, ToolStripScene& scene, State& state)
    : MakeoverTool(PerfumeBottle, scene, state), m_group(group) {}

Tool::Lift Perfume::BottleTool::lift(const engine::Vec2& p) {
    pickSound();
    showHeld();
    sprite()->setPosition(p);
    return Lift::Taken;
}

void Perfume::BottleTool::drag(const engine::Vec2& p) {
    holdUp();
    sprite()->setPosition(p);
    QelImage::applyHidden(m_state.perfumeShadow, false);
    // On page 5 the shower zone is the perfume's target over the face.
    if (Boxes::meet(m_state.showerZone, sprite())) {
        stage().place(sprite(), {270, 490});
        showHeld();
        // Nothing in the drag clears this, so once the bottle has met the zone, its release sprays
        // even if the finger has moved on.
        m_state.perfumeAimed = true;
    }
}

void Perfume::BottleTool::release() {
    scene().setting_btn_show();
    QelImage::applyHidden(m_state.perfumeShadow, true);
    if (!m_state.perfumeAimed) {
        putBack();
        return;
    }
    // Tilt to spray, straighten, then float back to the strip.
    stage().place(sprite(), {270, 470});
    // The move action gets window points, so the design home is converted first.
    const engine::Vec2 home = stage().point(def().home);
    QelImage::applyAction(
        sprite(), QelSequence::applySequence(QelRotateTo::applyRotate(0.5f, 30.f),
                                             QelRotateTo::applyRotate(0.5f, 0.f),
                                             QelMoveTo::applyMove(1.0f, home.x, home.y), nullptr));
    // Timed to the motion: the tilt ends at 0.5 s as the mist appears, the mist is parked at 0.8
    // s, the bottle is upright at 1.0 s and home at 2.0 s. Changing a rotation time means changing
    // these delays too.
    scene().scheduleOnce(
        "spray_particle", [this](float) { m_group.spray_particle(); }, 0.5f);
    scene().scheduleOnce(
        "spray_particle_remove", [this](float) { m_group.spray_particle_remove(); }, 0.8f);
}

} // namespace makeover

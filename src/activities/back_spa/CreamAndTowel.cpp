/*
 * Spreads cream over the girl's back and wipes it off again through two carried tools that share
 * one State. The brush raises the cream sprite's opacity while it is dragged inside its area, and
 * the towel lowers it until a step reports Done, which fires the burst. Each tool goes through
 * lift, drag for every move, then release, which silences the scene and sends the tool home. The
 * towel also borrows the oil stream, which belongs to the shared state and not to this group.
 */
#include "activities/back_spa/CreamAndTowel.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/Gradual.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace back_spa {

// Both tools read m_scene from the group while it is still being constructed, so m_scene must stay
// declared before them in the class.
CreamAndTowel::CreamAndTowel(ToolStripScene& scene, State& state)
    : m_scene(scene), m_state(state), m_brush(*this), m_towel(*this) {}

void CreamAndTowel::addTo(ToolShelf& shelf) {
    shelf.add(m_brush);
    shelf.add(m_towel);
}

void CreamAndTowel::touchBottle(const engine::Vec2& p) const {
    const engine::Sprite* bottle = m_scene.tools().sprite(kCreamBottle);
    if (bottle && Boxes::holds(bottle, p)) {
        QelSound::playEffect("selection button.mp3");
        m_brush.hop();
    }
}

// --- brush ------------------------------------------------------------------------------

CreamAndTowel::Brush::Brush(CreamAndTowel& cream)
    : CarriedTool(kBrush, cream.m_scene), m_cream(cream) {}

void CreamAndTowel::Brush::hop() const {
    // A hop begun in mid-air would land where the last one was, and the brush would drift.
    sprite()->stopAllActions();
    stage().place(sprite(), def().home);
    // Read only after the brush is back home, because the jump lands on this point. It rises 30
    // units times the vertical scale, so 60 at a scale of 2.
    const engine::Vec2 home = sprite()->getPosition();
    QelImage::applyAction(sprite(),
                          QelJumpTo::applyJump(1.0f, home.x, home.y, 30 * stage().sy(), 3));
}

Tool::Lift CreamAndTowel::Brush::lift(const engine::Vec2& p) {
    // A hop still running would pull the brush away from the finger.
    sprite()->stopAllActions();
    pickUp(p);
    // Each pick-up starts the cream from nothing, even if an earlier coat was never wiped off.
    QelImage::applyAlpha(m_cream.m_state.cream, 0);
    return Lift::Taken;
}

void CreamAndTowel::Brush::drag(const engine::Vec2& p) {
    follow(p);
    m_voice.say();
    State& state = m_cream.m_state;
    const bool brushing = kBrushArea.holds(stage(), p);
    if (brushing) {
        state.used.brush = true;
        state.creamState = Layer::Applied;
    }
    m_brushing.stay(scene(), brushing);
    if (brushing && Gradual::raise(state.cream) == Gradual::Step::Stepped) {
        engine::log("opacity %d", state.cream->getOpacity());
    }
}

void CreamAndTowel::Brush::release() {
    m_brushing.clear();
    scene().stopAllSounds();
    m_voice.clear();
    putBack();
    QelSound::playEffect("wipe of the back.mp3");
}

// --- towel ------------------------------------------------------------------------------

CreamAndTowel::Towel::Towel(CreamAndTowel& cream)
    : CarriedTool(kTowel, cream.m_scene), m_cream(cream) {}

// Unlike the brush, the towel leaves the opacity alone on pick-up, so one coat can be wiped off
// over several drags.
Tool::Lift CreamAndTowel::Towel::lift(const engine::Vec2& p) {
    pickUp(p);
    return Lift::Taken;
}

void CreamAndTowel::Towel::drag(const engine::Vec2& p) {
    follow(p);
    State& state = m_cream.m_state;
    const bool heard = kLoopArea.holds(stage(), p);
    // As the steamer's: the loop ends before a completion line of this move.
    if (!heard && m_rub.on()) {
        m_rub.stay(scene(), false);
    }
    if (kWipeArea.holds(stage(), p)) {
        // The oil goes with the towel while it wipes.
        kept_particle::wake(state.oilStream.get());
        state.oilStream->setPosition(p);
        // The zero test comes first: once the cream is gone, further moves of the same drag lower
        // nothing and cannot fire the burst again.
        if (state.cream->getOpacity() != 0 && Gradual::lower(state.cream) == Gradual::Step::Done) {
            QelSound::playEffect("i am enjoying.mp3");
            scene().create_complete_particle();
            state.creamState = Layer::Removed;
            QelSound::playEffect("Sound Particle.m4a");
        }
    } else {
        stage().park(state.oilStream.get());
    }
    // The loop starts or goes on only after the completion block.
    if (heard) {
        state.used.towel = true;
        m_rub.stay(scene(), true);
    }
}

void CreamAndTowel::Towel::release() {
    m_rub.clear();
    // Stopping comes before anything else that follows a drag, so neither the loop nor a spoken
    // line outlasts the touch.
    scene().stopAllSounds();
    putBack();
    stage().park(m_cream.m_state.oilStream.get());
}

} // namespace back_spa

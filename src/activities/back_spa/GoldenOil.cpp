/*
 * Pours oil from a carried bottle, steering the shared oil stream by where the bottle is. Two
 * independent tests run on each move: contact with the girl turns the stream on, and the finger's
 * height tilts the bottle and starts its lines. Release undoes both and readies the lines for the
 * next drag.
 */
#include "activities/back_spa/GoldenOil.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace back_spa {
namespace {

constexpr float kTiltDegrees = 30.f;

} // namespace

GoldenOil::GoldenOil(ToolStripScene& scene, State& state)
    : m_scene(scene), m_state(state), m_bottle(*this) {}

void GoldenOil::addTo(ToolShelf& shelf) {
    shelf.add(m_bottle);
}

GoldenOil::Bottle::Bottle(GoldenOil& oil) : CarriedTool(kOilBottle, oil.m_scene), m_oil(oil) {}

Tool::Lift GoldenOil::Bottle::lift(const engine::Vec2& p) {
    pickUp(p);
    return Lift::Taken;
}

void GoldenOil::Bottle::drag(const engine::Vec2& p) {
    follow(p);
    State& state = m_oil.m_state;
    if (Boxes::meet(sprite(), state.character)) {
        kept_particle::wake(state.oilStream.get());
        state.oilStream->setPosition(p.x + 30, p.y + 20);
    } else {
        stage().park(state.oilStream.get());
    }
    // The line scales with the window: y = 550 becomes 660 at a vertical scale of 1.2. Below it
    // the bottle stands upright again, even while oil still flows.
    if (p.y >= kTiltFromY * stage().sy()) {
        QelImage::applyRotation(sprite(), kTiltDegrees);
        m_drop.say();
        m_ticklish.say();
    } else {
        QelImage::applyRotation(sprite(), 0);
    }
}

void GoldenOil::Bottle::release() {
    m_drop.clear();
    m_ticklish.clear();
    scene().stopAllSounds();
    // Played after the stop above, which would otherwise cut it off.
    QelSound::playEffect("oh scruber time.mp3");
    putBack();
    stage().park(m_oil.m_state.oilStream.get(), {Stage::kParked.x, 120000});
    if (QelImage::fetchRotation(sprite()) == kTiltDegrees) {
        QelImage::applyRotation(sprite(), 0);
    }
}

} // namespace back_spa

#include "activities/back_spa/FoamAndSteam.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/Gradual.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace back_spa {
namespace {

constexpr int kSteamZ = 100;

} // namespace

FoamAndSteam::FoamAndSteam(ToolStripScene& scene, State& state)
    : m_scene(scene), m_state(state), m_soap(*this), m_steamer(*this) {}

void FoamAndSteam::addTo(ToolShelf& shelf) {
    shelf.add(m_soap);
    shelf.add(m_steamer);
}

void FoamAndSteam::placeSoap() const {
    m_soap.sprite()->setPosition(soapHome(m_scene.stage()));
}

// --- soap -------------------------------------------------------------------------------

FoamAndSteam::Soap::Soap(FoamAndSteam& foam) : CarriedTool(kSoap, foam.m_scene), m_foam(foam) {}

Tool::Lift FoamAndSteam::Soap::lift(const engine::Vec2& p) {
    pickUp(p);
    QelImage::applyAlpha(m_foam.m_state.foam, 0);
    return Lift::Taken;
}

void FoamAndSteam::Soap::drag(const engine::Vec2& p) {
    follow(p);
    State& state = m_foam.m_state;
    const bool scrubbing = kScrubArea.holds(stage(), p);
    // Off the back every sound stops, a line still playing included.
    m_scrub.stay(scene(), scrubbing);
    if (!scrubbing) {
        return;
    }
    state.used.soap = true;
    state.foamState = Layer::Applied;
    if (Gradual::raise(state.foam) == Gradual::Step::Stepped) {
        engine::log("opacity %d", state.foam->getOpacity());
    }
}

void FoamAndSteam::Soap::release() {
    m_scrub.clear();
    scene().stopAllSounds();
    QelSound::playEffect("wipe of the back.mp3");
    // The held picture stays: the soap is the used soap from now on.
    sprite()->setPosition(soapHome(stage()));
    raise(kRestZ);
}

// --- steamer ----------------------------------------------------------------------------

FoamAndSteam::Steamer::Steamer(FoamAndSteam& foam)
    : CarriedTool(kSteamer, foam.m_scene), m_foam(foam) {}

Tool::Lift FoamAndSteam::Steamer::lift(const engine::Vec2& p) {
    pickUp(p);
    State& state = m_foam.m_state;
    // One emitter at a time: the last drag's steam would keep running where it was parked.
    if (state.steam) {
        state.steam->removeFromParent();
    }
    state.steam = kept_particle::create("steam.plist");
    if (stage().smallWindow()) {
        state.steam->setPosition(p.x, p.y + 50);
    } else {
        state.steam->setPosition(p.x, p.y + 50 * stage().sy());
        state.steam->setScaleX(stage().sx());
        state.steam->setScaleY(stage().sy());
    }
    scene().addChild(state.steam.get(), kSteamZ);
    return Lift::Taken;
}

void FoamAndSteam::Steamer::drag(const engine::Vec2& p) {
    follow(p);
    State& state = m_foam.m_state;
    state.steam->setPosition(p);
    const bool heard = kLoopArea.holds(stage(), p);
    // Leaving the area ends the loop (and every other effect) once, before this move's
    // completion line, which must be heard.
    if (!heard) {
        if (m_steam.on()) {
            m_steam.stay(scene(), false);
        }
        stage().park(state.oilStream.get());
    }
    const bool onFoam = Boxes::meet(sprite(), state.character) &&
                        state.foamState == Layer::Applied && state.foam->getOpacity() != 0;
    if (onFoam && Gradual::lower(state.foam) == Gradual::Step::Done) {
        QelSound::playEffect("its quite relaxing.mp3");
        scene().create_complete_particle();
        state.foamState = Layer::Removed;
        QelSound::playEffect("Sound Particle.m4a");
    }
    if (heard) {
        state.used.steamer = true;
        m_steam.stay(scene(), true);
    }
}

void FoamAndSteam::Steamer::release() {
    m_steam.clear();
    scene().stopAllSounds();
    stage().park(m_foam.m_state.steam.get());
    // The held picture stays, as for the soap.
    stage().place(sprite(), def().home);
    raise(kRestZ);
}

} // namespace back_spa

/*
 * Freezes and melts the hair through a single value, the opacity of the icy hair sprite, which the
 * ice raises and the bowl lowers. The two tools meet only in the shared State, where the ice sets
 * iceApplied and the bowl needs it to end a melt in a burst. A bowl hold has to begin with onLift,
 * which makes the steam that act and onRelease then move. Its release hands over to DropsAndTowel.
 */
#include "activities/hair_spa/IceAndSteam.h"

#include "activities/hair_spa/DropsAndTowel.h"
#include "activities/hair_spa/HairSpaState.h"
#include "activities/hair_spa/HairSpaTools.h"
#include "activities/shell/Boxes.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/Stage.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace hair_spa {

namespace {

constexpr int kStep = 5;
constexpr int kIceAlmostFull = 250;
constexpr int kIceAlmostGone = 10;
constexpr int kParticleZ = 100;

// A negative step lowers the opacity. The callers' limits keep the result within 0 to 255: at most
// 249 + 5 going up, at least 11 - 5 going down.
void raiseBy(engine::Node* node, int by) {
    QelImage::applyAlpha(node, static_cast<float>(node->getOpacity() + by));
}

} // namespace

IceAndSteam::IceAndSteam(ToolStripScene& scene, State& state, DropsAndTowel& drops)
    : m_ice(scene, state), m_bowl(scene, state, drops) {}

void IceAndSteam::addTo(ToolShelf& shelf) {
    shelf.add(m_ice);
    shelf.add(m_bowl);
}

// --- ice --------------------------------------------------------------------------------

IceAndSteam::Ice::Ice(ToolStripScene& scene, State& state)
    : SpaTool(scene, state, kIce, "selection button.mp3") {}

void IceAndSteam::Ice::act(const engine::Vec2& p) {
    (void)p;
    State& s = state();
    // Counts as used from the first move, even away from the hair.
    s.steps.iceUsed = true;
    const bool onIcyHair = Boxes::meet(sprite(), s.icyHair);
    stay(m_freeze, onIcyHair);
    if (!onIcyHair) {
        return;
    }
    s.iceApplied = true;
    // From 0, fifty moves reach 250; the next one fails this test, sets 255 and says the line.
    if (s.icyHair->getOpacity() < kIceAlmostFull) {
        raiseBy(s.icyHair, kStep);
        return;
    }
    QelImage::applyAlpha(s.icyHair, 255);
    m_fullLine.say();
}

void IceAndSteam::Ice::onRelease() {
    putBack();
    m_freeze.clear();
    m_fullLine.clear();
}

// --- hot water bowl ---------------------------------------------------------------------

IceAndSteam::Bowl::Bowl(ToolStripScene& scene, State& state, DropsAndTowel& drops)
    : SpaTool(scene, state, kHotWaterBowl, "selection button.mp3"), m_drops(drops) {}

void IceAndSteam::Bowl::onLift(const engine::Vec2& p) {
    State& s = state();
    const Stage& st = stage();
    // One steam at a time: the last hold's steam would otherwise go on emitting where it
    // was parked, and every pick-up would add to the work of each frame.
    if (s.steam) {
        s.steam->removeFromParent();
    }
    s.steam = kept_particle::create("steam.plist");
    if (st.smallWindow()) {
        s.steam->setPosition(p.x, p.y + 50);
    } else {
        s.steam->setPosition(p.x, p.y + 50 * st.sy());
        s.steam->setScaleX(st.sx());
        s.steam->setScaleY(st.sy());
    }
    scene().addChild(s.steam.get(), kParticleZ);
}

void IceAndSteam::Bowl::act(const engine::Vec2& p) {
    State& s = state();
    s.steps.bowlUsed = true;
    // The flag starts the loop once per hold rather than on each move; onRelease rearms it.
    if (!m_steaming) {
        scene().playLoop("steam.mp3");
        m_steaming = true;
    }
    s.steam->setPosition(p.x, p.y + 50 * stage().sy());
    if (!Boxes::meet(sprite(), s.icyHair)) {
        return;
    }
    // From 255, 49 moves bring it down to 10, and the next one clears it and may fire the burst.
    // Hair with no ice on it goes straight to that last step, where iceApplied decides.
    if (s.icyHair->getOpacity() > kIceAlmostGone) {
        raiseBy(s.icyHair, -kStep);
        return;
    }
    QelImage::applyAlpha(s.icyHair, 0);
    if (!s.burstPlayed && s.iceApplied) {
        QelSound::playEffect("ohh.mp3");
        s.burstPlayed = true;
        scene().create_complete_particle();
        // Spent with the burst, so another one needs the ice on the hair again.
        s.iceApplied = false;
    }
}

void IceAndSteam::Bowl::onRelease() {
    State& s = state();
    putBack();
    m_steaming = false;
    s.steam->setPosition(Stage::kParked);
    s.burstPlayed = false;
    // Started on every release, whether or not any ice was melted.
    m_drops.start();
}

} // namespace hair_spa

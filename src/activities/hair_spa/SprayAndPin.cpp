/*
 * A spray and a pin are dragged onto targets and act on the hair there. The spray notes its
 * arrival in a flag, and its release then starts the tilt and two scene timers that bring the mist
 * and take it away. The pin changes the hair picture as soon as it meets its target, and its
 * release decides whether it waits hidden or visible. Both use State's shower zone: it is the
 * spray's target, and the pin's release places it.
 */
#include "activities/hair_spa/SprayAndPin.h"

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
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace hair_spa {

namespace {

constexpr float kTiltSeconds = 0.5f;
constexpr float kTilt = 30.f;
constexpr float kHomeSeconds = 1.f;
constexpr float kMistAfter = 0.5f;
constexpr float kMistGoneAfter = 0.8f;
constexpr engine::Vec2 kMistAt{325, 929};
// The third spray in a row bursts.
constexpr int kSpraysBeforeBurst = 2;

} // namespace

SprayAndPin::SprayAndPin(ToolStripScene& scene, State& state)
    : m_scene(scene), m_state(state), m_spray(scene, state, *this), m_pin(scene, state) {}

void SprayAndPin::addTo(ToolShelf& shelf) {
    shelf.add(m_spray);
    shelf.add(m_pin);
}

void SprayAndPin::sprayLater() {
    // Counted from the release, the mist comes at 0.5 s, as the tilt reaches 30, and goes at 0.8
    // s, while the spray is turning back upright.
    m_scene.scheduleOnce(
        "spray_particle", [this](float) { spray_particle(); }, kMistAfter);
    m_scene.scheduleOnce(
        "spray_particle_remove", [this](float) { spray_particle_remove(); }, kMistGoneAfter);
}

void SprayAndPin::spray_particle() {
    kept_particle::wake(m_state.sprayMist.get());
    m_state.sprayMist->setPosition(m_scene.stage().point(kMistAt));
    QelSound::playEffect("perfume spray.mp3");
    // The count runs 0, 1, 2: the first two sprays raise it, and the third finds 2, bursts and
    // sets it to 0 again.
    if (m_state.sprayCount == kSpraysBeforeBurst) {
        m_scene.create_complete_particle();
        m_state.sprayCount = 0;
    } else {
        ++m_state.sprayCount;
    }
}

void SprayAndPin::spray_particle_remove() {
    m_state.sprayMist->setPosition(Stage::kParked);
}

void SprayAndPin::reset() {
    m_state.sprayCount = 0;
    m_pin.reset();
}

// --- spray ------------------------------------------------------------------------------

SprayAndPin::Spray::Spray(ToolStripScene& scene, State& state, SprayAndPin& group)
    : SpaTool(scene, state, kSpray, "selection button.mp3"), m_group(group) {}

void SprayAndPin::Spray::onLift(const engine::Vec2& p) {
    (void)p;
    // Caught on its way home, it may still be tilted.
    QelImage::applyRotation(sprite(), 0.f);
    QelImage::applyHidden(state().sprayShadow, false);
}

void SprayAndPin::Spray::act(const engine::Vec2& p) {
    (void)p;
    State& s = state();
    s.steps.sprayCarried = true;
    if (!Boxes::meet(sprite(), s.showerZone)) {
        return;
    }
    QelImage::applyHidden(s.sprayShadow, true);
    stage().place(sprite(), kSprayingAt);
    QelImage::imageChange(sprite(), def().heldImage);
    // Later moves do not clear this, so a spray that once reached the target sprays on release
    // wherever the finger is by then; onRelease first places it at kSprayingAt again.
    s.sprayPlaced = true;
}

void SprayAndPin::Spray::onRelease() {
    State& s = state();
    QelImage::applyHidden(s.sprayShadow, true);
    if (!s.sprayPlaced) {
        putBack();
        return;
    }
    // It sprays where it stands, with its carried picture, and floats home from there.
    s.sprayPlaced = false;
    // This path skips putBack, so the drawing order and the way home are set here.
    raise(def().putBackZ());
    stage().place(sprite(), kSprayingAt);
    const engine::Vec2 home = stage().point(def().home);
    // Tilt, back upright, then home: 0.5 + 0.5 + 1 = 2 s in all. A lift in that time stops it
    // through SpaTool::lift. The nullptr ends the argument list.
    QelImage::applyAction(
        sprite(),
        QelSequence::applySequence(QelRotateTo::applyRotate(kTiltSeconds, kTilt),
                                   QelRotateTo::applyRotate(kTiltSeconds, 0.f),
                                   QelMoveTo::applyMove(kHomeSeconds, home.x, home.y), nullptr));
    m_group.sprayLater();
}

// --- hair pin ---------------------------------------------------------------------------

SprayAndPin::Pin::Pin(ToolStripScene& scene, State& state)
    : SpaTool(scene, state, kHairPin, "selection button.mp3") {}

void SprayAndPin::Pin::act(const engine::Vec2& p) {
    (void)p;
    State& s = state();
    s.steps.pinCarried = true;
    const bool onTarget = Boxes::meet(sprite(), s.pinTarget);
    // On its target the pin is drawn by the pinned hair; off it, the player sees it.
    QelImage::applyHidden(sprite(), onTarget);
    if (!onTarget || s.pinned) {
        return;
    }
    s.pinned = true;
    QelImage::imageChange(s.hair, "hair_spa_pinned_hair.png");
    if (!s.burstPlayed) {
        s.burstPlayed = true;
        scene().create_complete_particle();
        QelSound::playEffect("hair curler.mp3");
    }
}

void SprayAndPin::Pin::onRelease() {
    State& s = state();
    // Clearing this does not bring the burst back for a pin already in the hair, because act
    // returns early while pinned is set.
    s.burstPlayed = false;
    stage().place(s.showerZone, kSprayTargetAt);
    // Must be tested before putBack, which takes the pin away from where the finger left it.
    const bool onTarget = s.pinned && Boxes::meet(sprite(), s.pinTarget);
    putBack();
    // Left in the hair it waits hidden at home, where it cannot be picked up again.
    QelImage::applyHidden(sprite(), onTarget);
    if (onTarget && s.steps.all()) {
        QelSound::playEffect("now my hair look nice.mp3");
    }
}

void SprayAndPin::Pin::reset() const {
    State& s = state();
    QelImage::imageChange(s.hair, "hair_spa_normal-hair.png");
    putBack();
    // grip offers nothing for a hidden sprite, so without this the pin could not be picked up
    // again.
    QelImage::applyHidden(sprite(), false);
    s.pinned = false;
}

} // namespace hair_spa

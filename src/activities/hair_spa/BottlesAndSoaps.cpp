#include "activities/hair_spa/BottlesAndSoaps.h"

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

// A bottle held at or above this design line is tilted, pouring.
constexpr float kTiltLine = 550.f;
constexpr float kTilted = 30.f;
// Where the drip waits once a bottle is put back, window points.
constexpr engine::Vec2 kDripPutAway{12000.f, 120000.f};

// A foaming bubble grows to the mean ratio and then pulses just below it.
constexpr float kGrowSeconds = 0.3f;
constexpr float kPulseSeconds = 1.f;
constexpr float kPulseLow = 0.95f;

// The cream builds by 5 a move up to here; past it, it is full.
constexpr int kCreamStep = 5;
constexpr int kCreamLastStep = 199;

} // namespace

BottlesAndSoaps::BottlesAndSoaps(ToolStripScene& scene, State& state)
    : m_shampoo(scene, state, Bottle::Kind::Shampoo), m_shampooSoap(scene, state),
      m_conditioner(scene, state, Bottle::Kind::Conditioner), m_conditionerSoap(scene, state) {}

void BottlesAndSoaps::addTo(ToolShelf& shelf) {
    shelf.add(m_shampoo);
    shelf.add(m_shampooSoap);
    shelf.add(m_conditioner);
    shelf.add(m_conditionerSoap);
}

// --- bottles ----------------------------------------------------------------------------

BottlesAndSoaps::Bottle::Bottle(ToolStripScene& scene, State& state, Kind kind)
    : SpaTool(scene, state, kind == Kind::Shampoo ? kShampoo : kConditioner,
              kind == Kind::Shampoo ? "shampoo bottle press.mp3" : "conditions bottle press.mp3"),
      m_kind(kind) {}

void BottlesAndSoaps::Bottle::act(const engine::Vec2& p) {
    State& s = state();
    const Stage& st = stage();
    const bool onHair = Boxes::meet(sprite(), s.hair);
    if (onHair) {
        kept_particle::wake(s.drip.get());
        s.drip->setPosition(p.x + 30 * st.sx(), p.y + 20 * st.sy());
    } else {
        s.drip->setPosition(Stage::kParked);
    }
    const bool high = p.y >= kTiltLine * st.sy();
    QelImage::applyRotation(sprite(), high ? kTilted : 0.f);

    if (m_kind == Kind::Shampoo) {
        if (high) {
            m_tiltLine.say();
        }
        return;
    }
    if (onHair && !m_onHair) {
        QelSound::playEffect("aha conditioner.mp3");
    } else if (!onHair && m_onHair) {
        // Leaving the hair cuts the line short, once: later moves off the hair leave
        // other sounds alone.
        scene().stopAllSounds();
    }
    m_onHair = onHair;
}

void BottlesAndSoaps::Bottle::onRelease() {
    putBack();
    state().drip->setPosition(kDripPutAway);
    QelImage::applyRotation(sprite(), 0.f);
    m_tiltLine.clear();
    m_onHair = false;
}

// --- shampoo soap -----------------------------------------------------------------------

BottlesAndSoaps::ShampooSoap::ShampooSoap(ToolStripScene& scene, State& state)
    : SpaTool(scene, state, kShampooSoap, "selection button.mp3") {}

void BottlesAndSoaps::ShampooSoap::act(const engine::Vec2& p) {
    (void)p;
    State& s = state();
    s.steps.soapUsed = true;
    stay(m_spread, Boxes::meet(sprite(), s.hair));
    for (engine::Sprite* bubble : s.bubbles) {
        // A bubble of scale 0 has a box of one point: it is met where it lies.
        if (bubble->getTag() == kBubbleFree && Boxes::meet(sprite(), bubble)) {
            foam(bubble);
        }
    }
}

void BottlesAndSoaps::ShampooSoap::foam(engine::Sprite* bubble) const {
    State& s = state();
    s.bubbleStage = kBubblesFoamed;
    // A bubble the shower has only thinned is counted already: counting it again would
    // keep the rinse from ever bringing the count back to 0.
    if (bubble->getOpacity() == 0) {
        ++s.bubbleCounter;
    }
    QelImage::applyAlpha(bubble, 255);
    s.bubblesThere = true;
    // A thinned bubble still pulses: one pulse at a time.
    bubble->stopAllActions();
    const float m = stage().meanRatio();
    QelImage::applyAction(bubble, QelScaleTo::applyScale(kGrowSeconds, m));
    QelImage::applyAction(bubble, QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                                      QelScaleTo::applyScale(kPulseSeconds, kPulseLow * m),
                                      QelScaleTo::applyScale(kPulseSeconds, m), nullptr)));
    bubble->setTag(kBubbleFoaming);
}

void BottlesAndSoaps::ShampooSoap::onRelease() {
    putBack();
    m_spread.clear();
    QelSound::playEffect("shower plz.mp3");
}

// --- conditioner soap -------------------------------------------------------------------

BottlesAndSoaps::ConditionerSoap::ConditionerSoap(ToolStripScene& scene, State& state)
    : SpaTool(scene, state, kConditionerSoap, "selection button.mp3") {}

void BottlesAndSoaps::ConditionerSoap::act(const engine::Vec2& p) {
    (void)p;
    State& s = state();
    const bool onCream = Boxes::meet(sprite(), s.cream);
    stay(m_spread, onCream);
    if (!onCream) {
        return;
    }
    s.conditionerApplied = true;
    s.steps.conditionerSpread = true;
    if (s.cream->getOpacity() <= kCreamLastStep) {
        QelImage::applyAlpha(s.cream, static_cast<float>(s.cream->getOpacity() + kCreamStep));
        return;
    }
    QelImage::applyAlpha(s.cream, 255);
    s.creamFull = true;
    s.burstPlayed = true;
    m_fullLine.say();
}

void BottlesAndSoaps::ConditionerSoap::onRelease() {
    putBack();
    m_spread.clear();
    m_fullLine.clear();
    state().burstPlayed = false;
    QelSound::playEffect("shower plz.mp3");
}

} // namespace hair_spa

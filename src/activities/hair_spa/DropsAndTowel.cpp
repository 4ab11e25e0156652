/*
 * Shows animated water drops on the hair and lets the towel wipe them off one by one. A drop's tag
 * decides whether it can be wiped, and the shared count tells when the visible ones are gone;
 * start, hide and the towel must change tag and count together. Starting gives each drop a
 * delayed, endless animation, which runs until the drop's actions are stopped.
 */
#include "activities/hair_spa/DropsAndTowel.h"

#include "activities/hair_spa/HairSpaState.h"
#include "activities/hair_spa/HairSpaTools.h"
#include "activities/shell/Boxes.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/Engine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h" // Animation.h needs it complete
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"

#include <string>
#include <vector>

namespace hair_spa {

namespace {

// With 30 frames, one pass of the animation lasts 3 seconds.
constexpr float kFrameSeconds = 0.1f;

} // namespace

DropsAndTowel::DropsAndTowel(ToolStripScene& scene, State& state)
    : m_state(state), m_towel(scene, state) {}

void DropsAndTowel::addTo(ToolShelf& shelf) {
    shelf.add(m_towel);
}

void DropsAndTowel::start() {
    engine::Random& random = engine::Engine::current().random();
    m_state.dropsShown = true;
    for (int i = 0; i < kStartedDrops; ++i) {
        engine::Sprite* drop = m_state.drops[static_cast<std::size_t>(i)];
        // The remainder is 0 to 3, so a random value of 7 gives 3 and a delay of 4 seconds.
        const auto delay = static_cast<float>(random.lrand48() % 4 + 1);
        QelImage::applyHidden(drop, false);
        // Removes an endless animation or pending delay left from an earlier start; otherwise two
        // would run on the same drop.
        drop->stopAllActions();
        QelImage::applyAction(
            drop,
            QelSequence::applySequence(
                QelDelayTime::applyDelayTime(delay),
                QelCallFuncN::applyCallFuncN([this](engine::Node* n) { animate(n); }), nullptr));
        drop->setTag(kDropShowing);
    }
    m_state.dropCounter = kStartedDrops;
}

void DropsAndTowel::hide() {
    // Drops nobody sees must not be wiped: the count would go below 0 and the burst be
    // lost. Drop 0 (off-screen) is started with the others, so it is stopped here too.
    for (int i = 0; i <= kLastPlacedDrop; ++i) {
        engine::Sprite* drop = m_state.drops[static_cast<std::size_t>(i)];
        // Drop 0 keeps its visibility, as it lies off-screen; only its actions and tag are reset.
        if (i >= kFirstPlacedDrop) {
            QelImage::applyHidden(drop, true);
        }
        drop->stopAllActions();
        drop->setTag(kDropWaiting);
    }
    m_state.dropCounter = 0;
    m_state.dropsShown = false;
}

void DropsAndTowel::animate(engine::Node* drop) const {
    std::vector<std::string> frames;
    frames.reserve(kDropFrames);
    // The picture files are numbered from 1, so the last frame is number 30.
    for (int i = 1; i <= kDropFrames; ++i) {
        frames.push_back(
            QelString::fetchstring(QelString::stringWithFormat("Water_Drop%d_animation.png", i)));
    }
    drop->runAction(QelRepeatForever::applyRepeatForever(
        engine::Animate::create(engine::Animation::create(frames, kFrameSeconds))));
}

// --- towel ------------------------------------------------------------------------------

DropsAndTowel::Towel::Towel(ToolStripScene& scene, State& state)
    : SpaTool(scene, state, kTowel, "selection button.mp3") {}

void DropsAndTowel::Towel::act(const engine::Vec2& p) {
    (void)p;
    State& s = state();
    const bool onHair = Boxes::meet(sprite(), s.hair);
    if (onHair) {
        s.steps.towelOnHair = true;
    }
    stay(m_rub, onHair);

    for (int i = 0; i < kStartedDrops; ++i) {
        engine::Sprite* drop = s.drops[static_cast<std::size_t>(i)];
        if (!Boxes::meet(sprite(), drop)) {
            continue;
        }
        // A wiped drop is hidden but its box can still meet the towel. The tag keeps it from being
        // counted twice as the towel passes again.
        if (drop->getTag() == kDropShowing) {
            --s.dropCounter;
            drop->setTag(kDropWaiting);
            QelImage::applyHidden(drop, true);
            s.dropsShown = false;
        }
        // Drop 0 runs off-screen, so the count is at 1 when the visible ones are gone.
        if (s.dropCounter == 1 && !s.burstPlayed) {
            QelSound::playEffect("thats nice.mp3");
            s.burstPlayed = true;
            scene().create_complete_particle();
            s.dropCounter = kStartedDrops;
        }
    }
}

void DropsAndTowel::Towel::onRelease() {
    putBack();
    m_rub.clear();
    // Lets the next hold of the towel play its own burst.
    state().burstPlayed = false;
    QelImage::imageChange(state().hair, "hair_spa_light-hair.png");
}

} // namespace hair_spa

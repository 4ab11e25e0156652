/*
 * Water drops are shown on the face, and a dragged towel hides the ones it touches until none is
 * left. build must come first, since it makes the sprites the rest use; startWaterDrops then shows
 * them, tags them and sets the count. The towel lowers that shared count in State, and the burst
 * at zero also needs dropsRunning, which the steamer's release in LemonsAndSteam sets.
 */
#include "activities/makeover/DropsAndTowel.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/Engine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"

#include <string>
#include <vector>

namespace makeover {

DropsAndTowel::DropsAndTowel(ToolStripScene& scene, State& state, std::function<void()> towelTaken)
    : m_scene(scene), m_state(state), m_towelTaken(std::move(towelTaken)),
      m_towel(*this, scene, state) {}

void DropsAndTowel::addTo(ToolShelf& shelf) {
    shelf.add(m_towel);
}

void DropsAndTowel::build() {
    for (std::size_t i = 0; i < m_state.drops.size(); ++i) {
        m_state.drops[i] =
            m_scene.stage().sprite(&m_scene, "Water_Drop1_animation.png", kDropAt[i], 6);
        QelImage::applyHidden(m_state.drops[i], true);
    }
}

void DropsAndTowel::startWaterDrops() {
    engine::Random& random = engine::Engine::current().random();
    for (engine::Sprite* drop : m_state.drops) {
        // The remainder is 0 to 3, so the delay is 1 to 4 s: a draw of 7 gives 7 % 4 + 1 = 4.
        const float delay = static_cast<float>(random.lrand48() % 4 + 1);
        QelImage::applyHidden(drop, false);
        // Ends the endless animation of an earlier run, which would otherwise go on beside the new
        // one.
        drop->stopAllActions();
        QelImage::applyAction(
            drop, QelSequence::applySequence(QelDelayTime::applyDelayTime(delay),
                                             QelCallFuncN::applyCallFuncN([this](engine::Node* d) {
                                                 WaterDropAnimation(d);
                                             }),
                                             nullptr));
        drop->setTag(kDropShown);
    }
    m_state.dropsLeft = kDrops;
}

void DropsAndTowel::hideWaterDrops() {
    for (engine::Sprite* drop : m_state.drops) {
        QelImage::applyHidden(drop, true);
    }
}

void DropsAndTowel::WaterDropAnimation(engine::Node* drop) {
    std::vector<std::string> frames;
    frames.reserve(kDropFrames);
    // The pictures are numbered from 1, so the loop includes kDropFrames itself. At 0.1 s a frame,
    // 30 frames make a 3 s cycle.
    for (int i = 1; i <= kDropFrames; ++i) {
        frames.push_back(
            QelString::fetchstring(QelString::stringWithFormat("Water_Drop%d_animation.png", i)));
    }
    m_state.dropAnimation = engine::Animation::create(frames, 0.1f);
    drop->runAction(
        QelRepeatForever::applyRepeatForever(engine::Animate::create(m_state.dropAnimation.get())));
}

// --- towel ------------------------------------------------------------------------------

DropsAndTowel::TowelTool::TowelTool(DropsAndTowel& group, ToolStripScene& scene, State& state)
    : MakeoverTool(Towel, scene, state), m_group(group) {}

Tool::Lift DropsAndTowel::TowelTool::lift(const engine::Vec2& p) {
    pickSound();
    sprite()->setPosition(p);
    // An empty std::function throws when called, so the hook is tested first.
    if (m_group.m_towelTaken) {
        m_group.m_towelTaken();
    }
    return Lift::Taken;
}

void DropsAndTowel::TowelTool::drag(const engine::Vec2& p) {
    holdUp();
    showHeld();
    sprite()->setPosition(p);

    // The rubbing is heard over the face only; the towel wipes everywhere.
    const Stage& s = stage();
    m_rub.stay(scene(), p.x >= 200 * s.sx() && p.x <= 600 * s.sx() && p.y <= 800 * s.sy());

    for (engine::Sprite* drop : m_state.drops) {
        // The tag makes a drop count once, even while the towel stays on it over many moves.
        if (Boxes::meet(sprite(), drop) && drop->getTag() == kDropShown) {
            --m_state.dropsLeft;
            drop->setTag(kDropWiped);
            QelImage::applyHidden(drop, true);
        }
        // Clearing dropsRunning is what holds back a second burst after release resets washFired,
        // because the count stays at 0 until the drops start again.
        if (m_state.dropsLeft == 0 && !m_state.washFired && m_state.dropsRunning) {
            m_state.washFired = true;
            QelSound::playEffect("good.mp3");
            scene().create_complete_particle();
            m_state.dropsRunning = false;
        }
    }
}

void DropsAndTowel::TowelTool::release() {
    scene().setting_btn_show();
    m_rub.clear();
    m_state.washFired = false;
    scene().stopAllSounds();
    putBack();
}

} // namespace makeover

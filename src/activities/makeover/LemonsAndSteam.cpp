/*
 * Lemon slices are dragged from a plate onto the eyes and then steamed off. Each slice has two
 * sprites, one on the plate and one for the face; a drag parks the first and moves the second. The
 * face sprite's tag tells whether it lies on an eye, and releasing the slice closes that eye's
 * target to the other one. The steamer's drag resets the slices it touches and asks for the burst,
 * and its release allows the next completion and calls the steamed hook.
 */
#include "activities/makeover/LemonsAndSteam.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete

namespace makeover {

namespace {

// completeLemonStep schedules under this name and SteamerTool::release looks it up, so both must
// use the same one.
constexpr const char* kLemonComplete = "lemon_complete";

} // namespace

LemonsAndSteam::LemonsAndSteam(ToolStripScene& scene, State& state, std::function<void()> steamed)
    : m_scene(scene), m_state(state),
      m_steamed(std::move(steamed)), m_slices{SliceTool{LemonSlice1, 0, scene, state},
                                              SliceTool{LemonSlice2, 1, scene, state}},
      m_steamer(*this, scene, state) {}

void LemonsAndSteam::addTo(ToolShelf& shelf) {
    for (SliceTool& s : m_slices) {
        shelf.add(s);
    }
    shelf.add(m_steamer);
}

void LemonsAndSteam::build() {
    const Stage& s = m_scene.stage();
    for (EyeLemon& lemon : m_state.eyeLemons) {
        lemon.sprite = s.meanSprite(&m_scene, "lemon_left_eye.png", Stage::kParked, kToolZ);
        lemon.sprite->setTag(kLemonNotPlaced);
    }
}

void LemonsAndSteam::restoreEyeTargets() {
    for (std::size_t i = 0; i < m_state.eyeTargets.size(); ++i) {
        m_state.eyeTargets[i] = m_scene.stage().rect(kEyeTarget[i]);
    }
}

void LemonsAndSteam::resetLemon(std::size_t k) {
    EyeLemon& lemon = m_state.eyeLemons[k];
    m_scene.reorderChild(lemon.sprite, kLemonRestZ);
    // Reopens both eyes, not only the one this slice lay on: the slice's release has already
    // cleared eyeMark, so its eye is no longer known here.
    restoreEyeTargets();
    lemon.sprite->setTag(kLemonNotPlaced);
    lemon.eyeMark = 0;
    m_scene.stage().place(m_slices[k].sprite(), kSlicePlateAt[k]);
    m_scene.stage().park(lemon.sprite, Stage::kOutOfSight);
}

void LemonsAndSteam::resetLemons() {
    resetLemon(0);
    resetLemon(1);
}

void LemonsAndSteam::both_lemon_placed() {
    resetLemons();
    completeLemonStep();
}

void LemonsAndSteam::steamLemon(std::size_t k) {
    const auto placed = [](const EyeLemon& l) { return l.sprite->getTag() == kLemonPlaced; };
    // With both slices on the eyes, steaming either one takes the two off together; otherwise only
    // slice k is reset.
    if (placed(m_state.eyeLemons[0]) && placed(m_state.eyeLemons[1])) {
        both_lemon_placed();
        return;
    }
    resetLemon(k);
    completeLemonStep();
}

void LemonsAndSteam::completeLemonStep() {
    engine::Sprite* steamer = m_steamer.sprite();
    // The tag allows one burst per hold of the steamer: completing sets kSteamerCompleted, and the
    // steamer's release sets kSteamerMayComplete again.
    if (steamer->getTag() != kSteamerMayComplete) {
        return;
    }
    m_scene.scheduleOnce(
        kLemonComplete, [this](float) { m_scene.create_complete_particle(); }, 0.f);
    steamer->setTag(kSteamerCompleted);
}

// --- slices -----------------------------------------------------------------------------

LemonsAndSteam::SliceTool::SliceTool(int row, int k, ToolStripScene& scene, State& state)
    : MakeoverTool(row, scene, state), m_k(static_cast<std::size_t>(k)) {}

Tool::Lift LemonsAndSteam::SliceTool::lift(const engine::Vec2&) {
    pickSound();
    if (m_k == 0) {
        // Slice 2 lies over slice 1 on the plate: where both are touched, it wins.
        scene().reorderChild(m_state.eyeLemons[1].sprite, kLemonRestZ);
        return Lift::TakenLookOn;
    }
    return Lift::Taken;
}

void LemonsAndSteam::SliceTool::drag(const engine::Vec2& p) {
    // The settings stay in view for the lemons.
    EyeLemon& lemon = m_state.eyeLemons[m_k];
    stage().park(sprite(), Stage::kOutOfSight);
    // A slice that reached an eye stays there for the rest of the drag, since it keeps
    // touching the target.
    for (std::size_t eye = 0; eye < 2; ++eye) {
        // This tests the spot where the previous move left the slice, since setPosition comes
        // last, so a slice snaps to an eye one move after it first overlaps the target. If it
        // overlaps both, the first eye wins.
        if (Boxes::meet(lemon.sprite, m_state.eyeTargets[eye])) {
            stage().place(lemon.sprite, kEyeAt[eye]);
            lemon.sprite->setTag(kLemonPlaced);
            // Stored as the eye's index plus 1, so that 0 can mean no eye: the second eye gives 2,
            // and release turns it back into index 1.
            lemon.eyeMark = static_cast<int>(eye) + 1;
            return;
        }
    }
    lemon.sprite->setPosition(p);
    scene().reorderChild(lemon.sprite, kLemonDragZ);
}

void LemonsAndSteam::SliceTool::release() {
    EyeLemon& lemon = m_state.eyeLemons[m_k];
    if (lemon.sprite->getTag() == kLemonNotPlaced) {
        stage().place(sprite(), kSlicePlateAt[m_k]);
        stage().park(lemon.sprite, Stage::kOutOfSight);
        scene().reorderChild(lemon.sprite, kLemonRestZ);
    }
    // The eye this slice lies on takes no other slice until the lemons are reset.
    if (lemon.eyeMark != 0) {
        m_state.eyeTargets[static_cast<std::size_t>(lemon.eyeMark - 1)] = kTakenEyeTarget;
        lemon.eyeMark = 0;
    }
}

// --- steamer ----------------------------------------------------------------------------

LemonsAndSteam::SteamerTool::SteamerTool(LemonsAndSteam& group, ToolStripScene& scene, State& state)
    : MakeoverTool(Steamer, scene, state), m_group(group) {}

Tool::Lift LemonsAndSteam::SteamerTool::lift(const engine::Vec2& p) {
    pickSound();
    scene().playLoop("steam.mp3");
    sprite()->setPosition(p);
    // The last drag's steam goes for good: one emitter at a time is enough.
    if (m_state.steam) {
        m_state.steam->removeFromParent();
    }
    m_state.steam = kept_particle::create("steam.plist");
    const Stage& s = stage();
    if (s.smallWindow()) {
        m_state.steam->setPosition(p.x, p.y + 50);
    } else {
        m_state.steam->setPosition(p.x, p.y + 50 * s.sy());
        m_state.steam->setScaleX(s.sx());
        m_state.steam->setScaleY(s.sy());
    }
    scene().addChild(m_state.steam.get(), kParticleZ);
    return Lift::Taken;
}

void LemonsAndSteam::SteamerTool::drag(const engine::Vec2& p) {
    holdUp();
    sprite()->setPosition(p);
    if (m_state.steam) {
        m_state.steam->setPosition(p.x, p.y + 50 * stage().sy());
    }
    // If the first pass takes both slices off, the second tests a sprite already moved out of
    // sight.
    for (std::size_t k = 0; k < 2; ++k) {
        if (Boxes::meet(sprite(), m_state.eyeLemons[k].sprite)) {
            m_group.steamLemon(k);
        }
    }
}

void LemonsAndSteam::SteamerTool::release() {
    scene().setting_btn_show();
    // A slice steamed off on the last move before the finger lifted still completes the
    // step: the burst waits for the next frame, so fire it now rather than drop it.
    if (scene().isScheduled(kLemonComplete)) {
        // Unscheduled first, so that the same burst does not come again on the next frame.
        scene().unschedule(kLemonComplete);
        scene().create_complete_particle();
    }
    // TowelTool::drag needs this before wiping the last drop completes its step. It is set on each
    // release, even when no slice was steamed.
    m_state.dropsRunning = true;
    sprite()->setTag(kSteamerMayComplete);
    putBack();
    if (m_state.steam) {
        stage().park(m_state.steam.get());
    }
    if (m_group.m_steamed) {
        // The hook runs last, when the flags are set and the steamer has been put back.
        m_group.m_steamed();
    }
}

} // namespace makeover

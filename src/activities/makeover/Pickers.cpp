/*
 * Drives two held tools that hide small face sprites when the tip marker touches them. A lift
 * places the tool under the finger; each drag step moves it, sets the marker from the finger's
 * position and only then tests the marker against the targets; release puts tool and marker back.
 * The marker, the target lists and the done flags live in the shared State, and nothing here
 * resets the flags.
 */
#include "activities/makeover/Pickers.h"

#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

#include <algorithm>

namespace makeover {

namespace {

// Predicate for the none_of checks below; it dereferences its argument, so the target lists must
// hold no null.
bool visible(const engine::Node* n) {
    return n->isVisible();
}

// Hides what the tip touches, with its sound; what is gone already stays silent.
void pluck(const FingerMarker& tip, engine::Sprite* target, const char* sound) {
    if (tip.meets(target) && target->isVisible()) {
        QelImage::applyHidden(target, true);
        QelSound::playEffect(sound);
    }
}

} // namespace

Pickers::Pickers(ToolStripScene& scene, State& state)
    : m_pickers{PickerTool{PimpleRemover, scene, state}, PickerTool{Tweezer, scene, state}} {}

void Pickers::addTo(ToolShelf& shelf) {
    for (PickerTool& p : m_pickers) {
        shelf.add(p);
    }
}

Pickers::PickerTool::PickerTool(int row, ToolStripScene& scene, State& state)
    : MakeoverTool(row, scene, state) {}

Tool::Lift Pickers::PickerTool::lift(const engine::Vec2& p) {
    pickSound();
    // The tweezer keeps its strip picture until it moves.
    if (row() == PimpleRemover) {
        showHeld();
    }
    sprite()->setPosition(p);
    return Lift::Taken;
}

void Pickers::PickerTool::drag(const engine::Vec2& p) {
    holdUp();
    sprite()->setPosition(p);
    if (row() == Tweezer) {
        showHeld();
    }

    // The tip is drawn at the tool's left end, a little above the finger.
    engine::Sprite* tip = m_state.tipMarker.sprite();
    QelImage::applyScale(tip, 0.1f);
    const Stage& s = stage();
    if (s.smallWindow()) {
        tip->setPosition(p.x - 40, p.y + 5);
    } else {
        // The offset grows with the stage scale: at sx = sy = 1 a finger at (300, 200) puts the
        // tip at (200, 225). A small window uses the fixed offset above instead, giving (260,
        // 205).
        tip->setPosition(p.x - 100 * s.sx(), p.y + 25 * s.sy());
    }

    if (row() == PimpleRemover) {
        m_voice.say();
        pluckPimples();
    } else {
        pluckHairs();
    }
}

void Pickers::PickerTool::pluckPimples() {
    for (engine::Sprite* pimple : m_state.pimples) {
        pluck(m_state.tipMarker, pimple, "pipple removal.mp3");
        const bool allGone = std::none_of(m_state.pimples.begin(), m_state.pimples.end(), visible);
        // Once the last pimple is hidden, allGone stays true for the rest of this loop and for
        // later drags; the flag keeps the particle to one.
        if (allGone && !m_state.pimplesDone) {
            scene().create_complete_particle();
            m_state.pimplesDone = true;
        }
    }
}

// The right list sets the loop's length and the left one is only bounds-checked, so the left must
// not be the longer or its last hairs could never be plucked.
void Pickers::PickerTool::pluckHairs() {
    const auto& left = m_state.leftHairs;
    const auto& right = m_state.rightHairs;
    // Left and right hairs in pairs, from the inner ends outwards.
    for (std::size_t i = 0; i < right.size(); ++i) {
        if (i < left.size()) {
            pluck(m_state.tipMarker, left[i], "eye lash cut.mp3");
        }
        pluck(m_state.tipMarker, right[i], "eye lash cut.mp3");
        const bool allGone = std::none_of(left.begin(), left.end(), visible) &&
                             std::none_of(right.begin(), right.end(), visible);
        if (allGone && !m_state.eyebrowsDone) {
            scene().create_complete_particle();
            m_state.eyebrowsDone = true;
        }
    }
}

void Pickers::PickerTool::release() {
    scene().setting_btn_show();
    putBack();
    // Undoes the 0.1 scale that drag gave the marker.
    QelImage::applyScale(m_state.tipMarker.sprite(), 1.f);
    m_state.tipMarker.park();
    m_voice.clear();
}

} // namespace makeover

#include "activities/makeover/CreamsAndShowers.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/Gradual.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

#include <algorithm>

namespace makeover {

namespace {

// The shower never goes above this design line while held.
constexpr float kShowerTopY = 700.f;

} // namespace

CreamsAndShowers::CreamsAndShowers(ToolStripScene& scene, State& state)
    : m_creams{CreamTool{CreamHeart, 1, scene, state}, CreamTool{DotCreamBrush, 2, scene, state},
               CreamTool{ScrubBrush, 3, scene, state}},
      m_showers{ShowerTool{Shower1, 1, scene, state}, ShowerTool{Shower2, 2, scene, state},
                ShowerTool{Shower3, 3, scene, state}} {}

void CreamsAndShowers::addTo(ToolShelf& shelf) {
    for (CreamTool& c : m_creams) {
        shelf.add(c);
    }
    for (ShowerTool& s : m_showers) {
        shelf.add(s);
    }
}

// --- creams -----------------------------------------------------------------------------

CreamsAndShowers::CreamTool::CreamTool(int row, int page, ToolStripScene& scene, State& state)
    : MakeoverTool(row, scene, state), m_page(page),
      m_sound(kCreamPages[static_cast<std::size_t>(page - 1)].creamLoop) {}

Tool::Lift CreamsAndShowers::CreamTool::lift(const engine::Vec2& p) {
    pickSound();
    // The heart stays where it is until it moves; the brushes jump to the finger.
    if (m_page != 1) {
        sprite()->setPosition(p);
    }
    // Taking a cream up again wipes what was spread of it.
    QelImage::applyAlpha(m_state.creams[static_cast<std::size_t>(m_page - 1)].mask, 0);
    return Lift::Taken;
}

void CreamsAndShowers::CreamTool::drag(const engine::Vec2& p) {
    holdUp();
    // The scrub brush is drawn with its bristles left of the finger.
    sprite()->setPosition(m_page == 3 ? p.x + 50 * stage().sx() : p.x, p.y);
    m_state.touchMarker.moveTo(p);
    if (m_page == 1) {
        m_packVoice.say();
    }

    // Every cream is spread over the same face area: the purple mask's box.
    Cream& cream = m_state.creams[static_cast<std::size_t>(m_page - 1)];
    if (!m_state.touchMarker.meets(m_state.creams[0].mask)) {
        m_sound.stay(scene(), false);
        return;
    }
    cream.applied = true;
    m_sound.stay(scene(), true);
    cream.washed = false;
    if (Gradual::raise(cream.mask) == Gradual::Step::Stepped) {
        engine::log("opacity %d", cream.mask->getOpacity());
    }
}

void CreamsAndShowers::CreamTool::release() {
    scene().setting_btn_show();
    putBack();
    // The heart goes back a little to the right of where it was made.
    if (m_page == 1) {
        sprite()->setPosition(285 * stage().sx() + 15, 167 * stage().sy());
    }
    m_packVoice.clear();
    m_sound.clear();
    scene().stopAllSounds();
    QelSound::playEffect("shower plz.mp3");
}

// --- showers ----------------------------------------------------------------------------

CreamsAndShowers::ShowerTool::ShowerTool(int row, int page, ToolStripScene& scene, State& state)
    : MakeoverTool(row, scene, state), m_page(page) {}

const engine::Node* CreamsAndShowers::ShowerTool::grip() const {
    return m_state.showerZone;
}

Tool::Lift CreamsAndShowers::ShowerTool::lift(const engine::Vec2& p) {
    // The page-2 shower is picked up without the selection click.
    if (m_page != 2) {
        pickSound();
    }
    scene().playLoop("shower.mp3");
    if (m_page == 1) {
        m_state.showerZone->setPosition(p);
    }
    showHeld();
    sprite()->setPosition(p);
    kept_particle::wake(m_state.showerWater.get());
    const Stage& s = stage();
    if (s.smallWindow()) {
        m_state.showerWater->setPosition(p.x - 30, p.y + 70);
    } else if (m_page == 1) {
        m_state.showerWater->setPosition(p.x - 85 * s.sx(), p.y + 140 * s.sy());
    } else {
        m_state.showerWater->setPosition(p.x - 90 * s.sx(), p.y + 150 * s.sy());
    }
    return Lift::Taken;
}

void CreamsAndShowers::ShowerTool::drag(const engine::Vec2& finger) {
    holdUp();
    const Stage& s = stage();
    engine::Vec2 p = finger;
    p.y = std::min(p.y, kShowerTopY * s.sy());
    m_state.showerZone->setPosition(p);
    sprite()->setPosition(p);

    // The jet of the first two showers slants; the first one's reaches further.
    engine::Sprite* jet = m_state.washZone;
    if (m_page == 1) {
        QelImage::applyRotation(jet, 35.f);
        QelImage::applyScaleY(jet, 2.0f);
    } else if (m_page == 2) {
        QelImage::applyRotation(jet, 35.f);
    }
    kept_particle::wake(m_state.showerWater.get());
    if (s.smallWindow()) {
        QelImage::applyScaleY(jet, 0.7f);
        m_state.showerWater->setPosition(p.x - 30, p.y + 70);
        jet->setPosition(p.x - 80, p.y);
    } else {
        m_state.showerWater->setPosition(p.x - 100 * s.sx(), p.y + 135 * s.sy());
        jet->setPosition(p.x - 130 * s.sx(), p.y + 70 * s.sy());
    }
    washOff();
}

void CreamsAndShowers::ShowerTool::washOff() {
    Cream& cream = m_state.creams[static_cast<std::size_t>(m_page - 1)];
    if (!cream.applied || !Boxes::meet(m_state.washZone, m_state.faceZone)) {
        return;
    }
    // Page 1 only: no pack on the face, nothing to wash.
    if (m_page == 1 && cream.mask->getOpacity() == 0) {
        return;
    }
    if (Gradual::lower(cream.mask, cream.companion) == Gradual::Step::Stepped) {
        return;
    }
    // The scrub's wash counts as the towel's does: once per drag of the shower.
    bool& fired = m_page == 3 ? m_state.washFired : cream.washed;
    if (fired) {
        return;
    }
    QelSound::playEffect(kCreamPages[static_cast<std::size_t>(m_page - 1)].washLine);
    fired = true;
    cream.applied = false;
    scene().create_complete_particle();
}

void CreamsAndShowers::ShowerTool::release() {
    scene().setting_btn_show();
    putBack();
    const Stage& s = stage();
    s.park(m_state.showerWater.get());
    s.park(m_state.washZone);
    // The zone waits over this page's shower for the next grab.
    if (m_page == 3) {
        s.place(m_state.showerZone, {660, 170});
        m_state.washFired = false;
    } else {
        s.place(m_state.showerZone, {600, 210});
    }
}

} // namespace makeover

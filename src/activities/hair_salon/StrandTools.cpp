/*
 * Selecting a strand tool clears whatever was active, starts the new picture pulsing and records
 * the tool in the shared State; the touch calls then branch on that record. Work on the hair runs
 * in a bracket: beforeRule reads the sprites into the hair model, a rule changes the model, and
 * afterRule copies the model back to the sprites. A stroke opens with began, works through moved
 * and closes with ended, which relies on the scene having stopped the sequences first. The markers
 * and the hair must be built before a touch arrives, because the touch code reads them directly.
 */
#include "activities/hair_salon/StrandTools.h"

#include "activities/hair_salon/HairBlades.h"
#include "activities/hair_salon/HairComb.h"
#include "activities/hair_salon/HairDryer.h"
#include "activities/hair_salon/HairSalonState.h"
#include "activities/hair_salon/StrandTreatments.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/shell/Boxes.h"
#include "activities/shell/KeptParticle.h"
#include "activities/shell/ToolShelf.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace hair_salon {

namespace {

const char* const kSelect = "selection button.mp3";

// The strands the curler works: all but the last.
constexpr int kLastCurled = 122;

} // namespace

// The order of this list is tied to rowOf: select finds a tool's picture at m_picks[rowOf(tool)],
// so each entry must sit at its own row. The picks keep a reference to this object, which
// therefore has to stay at one address.
StrandTools::StrandTools(hair_salon_5& scene, State& state)
    : m_scene(scene), m_state(state), m_picks{{{*this, ActiveTool::Comb},
                                               {*this, ActiveTool::Dryer},
                                               {*this, ActiveTool::Curler},
                                               {*this, ActiveTool::Straightener},
                                               {*this, ActiveTool::Scissors},
                                               {*this, ActiveTool::Razor},
                                               {*this, ActiveTool::HairOil}}} {}

void StrandTools::addTo(ToolShelf& shelf) {
    for (Pick& pick : m_picks) {
        shelf.add(pick);
    }
}

// The tap sound belongs to the tap alone; select, which the scene also calls directly, adds the
// tool's own sound when it has one.
Tool::Lift StrandTools::Pick::lift(const engine::Vec2&) {
    QelSound::playEffect(kSelect);
    m_tools.select(m_which);
    return Lift::Taken;
}

void StrandTools::select(ActiveTool tool) {
    const int row = rowOf(tool);
    // A tool without a row leaves the current selection as it was, because the return comes before
    // anything is cleared.
    if (row < 0) {
        return;
    }
    const StrandToolSounds& sounds = kSounds[static_cast<std::size_t>(row)];
    if (sounds.onSelect) {
        QelSound::playEffect(sounds.onSelect);
    }
    // This clears the active tool and stops the pulses, so the new pulse and m_state.active have
    // to be set after it.
    m_scene.Stop_Button_Action();
    engine::Sprite* picture = m_picks[static_cast<std::size_t>(row)].sprite();
    if (picture) {
        const float sx = m_scene.sx(), sy = m_scene.sy();
        // Both axes grow by the same amount, taken from the sum of the two scales: with sx = 1 and
        // sy = 2 the peak is 1 + 3 * kPulseGrowth by 2 + 3 * kPulseGrowth.
        const float m = (sx + sy) * kPulseGrowth;
        QelImage::applyAction(picture,
                              QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                                  QelScaleTo::applyScale(kPulseSeconds, sx + m, sy + m),
                                  QelScaleTo::applyScale(kPulseSeconds, sx, sy), nullptr)));
    }
    m_state.active = tool;
    if (tool == ActiveTool::Curler || tool == ActiveTool::Straightener) {
        m_state.animationsPending = true;
    }
}

void StrandTools::stopPulses() {
    for (const Pick& pick : m_picks) {
        if (engine::Sprite* picture = pick.sprite()) {
            // Stopping the actions alone would freeze a picture at whatever size its pulse had
            // reached, so the scale is put back too.
            picture->setScale(m_scene.sx(), m_scene.sy());
            picture->stopAllActions();
        }
    }
}

void StrandTools::buildAnimations() {
    const StrandAnimation kind = m_state.active == ActiveTool::Dryer ? StrandAnimation::Blow
                                 : m_state.active == ActiveTool::Straightener
                                     ? StrandAnimation::Straighten
                                     : StrandAnimation::Curl;
    // The sprites' build takes the model as its input, so the model's sequences are made first.
    m_state.hair.buildAnimations(kind);
    m_state.sprites.buildAnimations(m_state.hair, kind);
}

engine::Rect StrandTools::tipBox() const {
    return m_state.tipMarker.sprite()->boundingBox();
}

void StrandTools::beforeRule() {
    m_state.sprites.readPictures(m_state.hair);
}

void StrandTools::afterRule() {
    m_state.sprites.mirror(m_state.hair);
}

// Whether the dryer is over the head is decided by the tool marker's box, not by the finger point.
// The rule gets p in window points but the marker in design units: at sx = 2 a marker at x = 600
// is passed as 300.
void StrandTools::blow(bool began, engine::Vec2 p) {
    const engine::Sprite* marker = m_state.toolMarker.sprite();
    const bool overHead = Boxes::meet(marker, m_state.headZone);
    const engine::Vec2 at = marker->getPosition();
    const hair_dryer::Blow b =
        hair_dryer::blow(m_state.hair, began ? hair_dryer::Phase::Began : hair_dryer::Phase::Moved,
                         overHead, p, {at.x / m_scene.sx(), at.y / m_scene.sy()});
    // No rotation in the result means the smoke keeps the angle it had.
    if (b.smokeRotation && m_state.smoke) {
        m_state.smoke->setRotation(*b.smokeRotation);
    }
}

void StrandTools::shedClippings() {
    for (int i = 0; i < m_state.clippings.count; ++i) {
        m_state.falling.shed(&m_scene, m_state.clippings.items[static_cast<std::size_t>(i)],
                             kClippingsZ);
    }
    // Emptied once shed, or the next move would drop the same clippings again.
    m_state.clippings.clear();
}

void StrandTools::began(engine::Vec2 p) {
    switch (m_state.active) {
    case ActiveTool::Comb:
        beforeRule();
        hair_comb::pick(m_state.hair, tipBox(), p, m_state.pickCounter);
        afterRule();
        break;
    case ActiveTool::Dryer:
        // Unlike the curler's, the dryer's sequences are built anew at each touch.
        m_scene.Curly_Stright_Blow_Animation();
        beforeRule();
        blow(true, p);
        afterRule();
        break;
    default:
        break;
    }
    const int row = rowOf(m_state.active);
    if (row < 0) {
        return;
    }
    // A new touch starts with strands 0 to 122 at rest; the mirror pass carries the stop to the
    // sprites.
    if (m_state.active == ActiveTool::Curler || m_state.active == ActiveTool::Straightener) {
        m_state.hair.stopAnimations(0, kLastCurled);
        afterRule();
    }
    m_scene.playLoop(kSounds[static_cast<std::size_t>(row)].loop);
}

bool StrandTools::moved(engine::Vec2 p) {
    if (rowOf(m_state.active) < 0) {
        return false;
    }
    m_scene.setting_btn_hide();
    beforeRule();
    HairModel& hair = m_state.hair;
    // The blade is where the tip marker stands, which can differ from p: the scene leaves the
    // marker behind when the finger goes below the work line.
    const engine::Vec2 blade = m_state.tipMarker.sprite()->getPosition();
    switch (m_state.active) {
    case ActiveTool::Comb:
        hair_comb::stroke(hair, m_state.touchBegan, p);
        break;
    case ActiveTool::Dryer:
        if (m_state.smoke) {
            kept_particle::wake(m_state.smoke.get());
            m_state.smoke->setPosition(p);
        }
        blow(false, p);
        break;
    case ActiveTool::Curler:
    case ActiveTool::Straightener:
        // select raises this flag, so the sequences are built once per selection and later strokes
        // reuse them.
        if (m_state.animationsPending) {
            m_scene.Curly_Stright_Blow_Animation();
            m_state.animationsPending = false;
        }
        if (m_state.active == ActiveTool::Curler) {
            strand_treatments::curl(hair, tipBox());
        } else {
            strand_treatments::straighten(hair, tipBox());
        }
        break;
    case ActiveTool::Scissors:
        hair_blades::scissors(hair, tipBox(), p, blade, m_state.clippings);
        shedClippings();
        break;
    case ActiveTool::Razor:
        hair_blades::razor(hair, tipBox(), p, blade, m_state.clippings);
        shedClippings();
        break;
    case ActiveTool::HairOil:
        // oil comes first in this test because it also does the growing: strands grow even when
        // there is no drop particle. It reports contact, so the drops also follow the finger over
        // strands already at the growth limit.
        if (strand_treatments::oil(hair, tipBox()) && m_state.oilDrops) {
            kept_particle::wake(m_state.oilDrops.get());
            m_state.oilDrops->setPosition(p);
        }
        break;
    case ActiveTool::None:
    case ActiveTool::Colour:
        break;
    }
    afterRule();
    return true;
}

void StrandTools::ended() {
    HairModel& hair = m_state.hair;
    switch (m_state.active) {
    case ActiveTool::Comb:
        for (HairStrand& s : hair.strands()) {
            s.combed = false;
        }
        break;
    case ActiveTool::Dryer:
        if (m_state.smoke) {
            m_state.smoke->setPosition(kParticlesParkedAt);
        }
        // A blow takes the curls out.
        for (int i = 0; i <= kLastCurled; ++i) {
            // This covers strands 0 to 122 whether or not the air reached them; the last strand,
            // 123, is left out, as it is never curled.
            hair[i].curly = false;
            hair.stopAnimation(i);
        }
        break;
    case ActiveTool::HairOil:
        if (m_state.oilDrops) {
            m_state.oilDrops->setPosition(kParticlesParkedAt);
        }
        break;
    default:
        break;
    }
    // Needed even for tools without a case above: the scene stopped the sequences just before this
    // call, and this pass brings the sprites into line.
    afterRule();
}

} // namespace hair_salon

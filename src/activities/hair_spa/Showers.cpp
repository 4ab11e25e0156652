/*
 * Two carried showers fade layers on the hair by lowering opacities a little on each drag move.
 * SpaTool drives them: a lift puts the hit zone, stream zone and water at the finger, a drag moves
 * them and then rinses what the stream zone's box overlaps, and a release sends the shower, water
 * and hit zone away. Progress lives in the shared State, so it outlasts a release. The foamed
 * stage or the applied conditioner must be set first, or nothing is rinsed.
 */
#include "activities/hair_spa/Showers.h"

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

#include <algorithm>
#include <initializer_list>

namespace hair_spa {

namespace {

// The highest design line a held shower reaches, on page 1 and on page 2.
constexpr float kTopLine[2] = {790.f, 700.f};
// Where the water waits once the shower is put back, window points.
constexpr engine::Vec2 kWaterPutAway{12000.f, 120000.f};

// Page 1: a bubble thins by 10 a move and takes 3 off the dirt and the first rough hair;
// a layer at 5 or less is gone, a bubble at 10 or less bursts.
constexpr int kBubbleStep = 10;
// This comes off once per bubble touched, not once per move: a stream over four bubbles takes 12
// off the dirt in one move, and 10 off each of the four.
constexpr int kLayerStep = 3;
constexpr int kLayerGone = 5;
constexpr int kBubbleGone = 10;
// Page 2: the cream and the second rough hair lose 5 a move.
constexpr int kCreamStep = 5;
constexpr int kCreamGone = 10;
constexpr int kRoughGoneBelow = 11;

void lower(engine::Node* node, int by) {
    QelImage::applyAlpha(node, static_cast<float>(node->getOpacity() - by));
}

// A layer rinsed away: transparent, hidden and still.
void clear(engine::Node* layer) {
    QelImage::applyAlpha(layer, 0);
    QelImage::applyHidden(layer, true);
    layer->stopAllActions();
}

} // namespace

Showers::Showers(ToolStripScene& scene, State& state)
    : m_page1(scene, state, 1), m_page2(scene, state, 2) {}

void Showers::addTo(ToolShelf& shelf) {
    shelf.add(m_page1);
    shelf.add(m_page2);
}

// Any page but 1 counts as 2, so m_page - 1 stays a valid index into kTopLine.
Showers::Shower::Shower(ToolStripScene& scene, State& state, int page)
    : SpaTool(scene, state, page == 1 ? kShower1 : kShower2, "selection button.mp3"),
      m_page(page == 1 ? 1 : 2) {}

// The touch is tested against the zone and not the shower's picture, so act moves the zone along
// and onRelease puts it back for the next touch.
const engine::Node* Showers::Shower::grip() const {
    return state().showerZone;
}

// SpaTool::drag limits the point here before act, so zone, water and stream follow the same one:
// with sy at 0.5, page 1 stops at 395 even if the finger is at 500. onLift gets the finger's point
// unlimited.
engine::Vec2 Showers::Shower::carryPoint(const engine::Vec2& p) const {
    return {p.x, std::min(p.y, kTopLine[m_page - 1] * stage().sy())};
}

void Showers::Shower::onLift(const engine::Vec2& p) {
    State& s = state();
    const Stage& st = stage();
    scene().playLoop("shower.mp3");
    s.showerZone->setPosition(p);
    // Page 1 keeps its sideways distances at the pick-up unscaled.
    const float across = m_page == 1 ? 1.f : st.sx();
    s.streamZone->setPosition(p.x - 50 * across, p.y + 70 * st.sy());
    kept_particle::wake(s.showerWater.get());
    if (st.smallWindow()) {
        s.showerWater->setPosition(p.x - 30, p.y + 70);
    } else {
        s.showerWater->setPosition(p.x - 70 * across, p.y + 110 * st.sy());
    }
}

// Everything is moved before the rinse, because the rinse tests the stream zone's box where it now
// lies.
void Showers::Shower::act(const engine::Vec2& p) {
    State& s = state();
    const Stage& st = stage();
    s.showerZone->setPosition(p);
    if (m_page == 1) {
        QelImage::applyRotation(s.streamZone, 35.f);
        QelImage::applyScaleY(s.streamZone, 2.0f);
    } else {
        s.steps.page2ShowerUsed = true;
    }
    kept_particle::wake(s.showerWater.get());
    if (st.smallWindow()) {
        // Must follow the page 1 stretch above, since in a small window it replaces the 2.0 with
        // 0.7.
        QelImage::applyScaleY(s.streamZone, 0.7f);
        s.showerWater->setPosition(p.x - 30, p.y + 70);
        s.streamZone->setPosition(p.x - 80, m_page == 1 ? p.y + 30 * st.sy() : p.y);
    } else {
        s.showerWater->setPosition(p.x - 100 * st.sx(), p.y + 135 * st.sy());
        s.streamZone->setPosition(p.x - 130 * st.sx(), p.y + 70 * st.sy());
    }
    if (m_page == 1) {
        rinseBubbles();
    } else {
        rinseConditioner();
    }
}

void Showers::Shower::rinseBubbles() const {
    State& s = state();
    if (s.bubbleStage != kBubblesFoamed) {
        return;
    }
    for (int i = 0; i < kRinsedBubbles; ++i) {
        engine::Sprite* bubble = s.bubbles[static_cast<std::size_t>(i)];
        // Only what the soap foamed is there to rinse: the dirt fades through foam alone.
        if (bubble->getOpacity() == 0 || !Boxes::meet(s.streamZone, bubble)) {
            continue;
        }
        s.steps.shampooRinsed = true;
        bubble->setTag(kBubbleFree);
        lower(bubble, kBubbleStep);
        lower(s.roughHair1, kLayerStep);
        lower(s.dirt, kLayerStep);
        for (engine::Sprite* layer : {s.dirt, s.roughHair1}) {
            if (layer->getOpacity() <= kLayerGone) {
                clear(layer);
            }
        }
        if (bubble->getOpacity() <= kBubbleGone) {
            // With alpha at 0 the test at the top of the loop skips this bubble from now on, so
            // the counter drops once for it. A bubble at 20 falls to 10 and bursts in the same
            // move.
            QelImage::applyAlpha(bubble, 0);
            bubble->stopAllActions();
            QelImage::applyScale(bubble, 0.f);
            --s.bubbleCounter;
        }
        // Tested after each touched bubble, so the last burst ends the stage within the same move.
        // The new stage makes later calls return at once, even after a release has reset
        // burstPlayed.
        if (s.bubbleCounter == 0 && s.bubblesThere && !s.burstPlayed) {
            QelSound::playEffect("good.mp3");
            scene().create_complete_particle();
            s.bubbleStage = kBubblesRinsed;
            s.burstPlayed = true;
            s.bubblesThere = false;
        }
    }
}

void Showers::Shower::rinseConditioner() const {
    State& s = state();
    if (!s.conditionerApplied || !Boxes::meet(s.streamZone, s.hair)) {
        return;
    }
    if (s.cream->getOpacity() > 0) {
        lower(s.cream, kCreamStep);
        if (s.cream->getOpacity() <= kCreamGone) {
            QelImage::applyAlpha(s.cream, 0);
            QelImage::applyAlpha(s.roughHair1, 0);
            // The flag limits the sound and the burst to one time per full cream; the fade does
            // not depend on it.
            if (s.creamFull) {
                s.creamFull = false;
                QelSound::playEffect("oh wow.mp3");
                scene().create_complete_particle();
            }
        }
    }
    if (s.roughHair2->getOpacity() > 0) {
        lower(s.roughHair2, kCreamStep);
        if (s.roughHair2->getOpacity() < kRoughGoneBelow) {
            QelImage::applyAlpha(s.roughHair2, 0);
            s.roughHair2->stopAllActions();
        }
    }
}

void Showers::Shower::onRelease() {
    State& s = state();
    putBack();
    s.showerWater->setPosition(kWaterPutAway);
    stage().place(s.showerZone, kShowerZoneAt);
    if (m_page == 1) {
        // Page 2 leaves this flag alone, as its own burst is held back by creamFull.
        s.burstPlayed = false;
    }
}

} // namespace hair_spa

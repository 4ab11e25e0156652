/*
 * Turns a tap on an item thumbnail into sound, shared index, sparkle and a changed face, and
 * routes strip calls by family to the strip set. A family's enum value is its slot in the
 * definitions, the strips and the shared State alike, so all three must keep the same order. The
 * used flags gathered by taps decide whether a crown may lead to the party line.
 */
#include "activities/makeup/ItemFamilies.h"

#include "activities/makeup/MadeUpFace.h"
#include "activities/makeup/MakeUp_2.h"
#include "activities/makeup/MakeupState.h"
#include "activities/shell/ItemEffects.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelSound.h"

#include <algorithm>
#include <utility>

namespace makeup {

// Binds strips that live inside State, so the State must already be constructed and must outlive
// this object.
ItemFamilies::ItemFamilies(MakeUp_2& scene, State& state, MadeUpFace& face)
    : m_scene(scene), m_state(state), m_face(face), m_strips(scene) {
    for (std::size_t i = 0; i < kFamilies; ++i) {
        m_strips.bind(i, m_state.families[i].strip, kFamilyDefs[i].strip);
    }
}

void ItemFamilies::setHandler(Family family, ItemStrip::Handler handler) {
    m_strips.setHandler(slot(family), std::move(handler));
}

void ItemFamilies::build(Family family) {
    m_strips.build(slot(family));
}

void ItemFamilies::closeAll() {
    m_strips.closeAll();
}

void ItemFamilies::open(Family family) {
    m_strips.open(slot(family));
}

void ItemFamilies::setTouchable(bool touchable) {
    m_strips.setTouchable(touchable);
}

// Item 0 means the sender named no item, and the tap then changes nothing.
void ItemFamilies::apply(Family family, engine::Node* sender) {
    const int n = ItemEffects::itemOf(sender);
    if (n == 0) {
        return;
    }
    const FamilyDef& d = def(family);
    m_state.family(family).used = true;
    QelSound::playEffect(d.effect);

    // Kept in a variable because the eyeball's follow-up below depends on this same draw. The
    // eyebrow row has modulus 0 and a null line, so it must never be due.
    const bool spoke = ItemEffects::lineDue(d.modulus, n);
    if (spoke) {
        QelSound::playEffect(d.line);
    }

    *d.index = n;
    if (family == Family::Dress) {
        // A dress is worn instead of a top; the dress-up sorts out the bottom.
        top_no = kNoItem;
    }
    sparkle(family);
    m_face.wear(family, n);

    if (family == Family::Eyeball && spoke) {
        m_scene.scheduleOnce(
            "hey_they_make_me_perfect", [this](float) { m_scene.hey_they_make_me_perfect(); },
            kPerfectDelay);
    }
    // The crown's own used flag was set above, so a crown can be the tenth family that completes
    // the set.
    if (family == Family::Crown) {
        partyCheck();
    }
}

void ItemFamilies::partyCheck() {
    const bool all = std::all_of(m_state.families.begin(), m_state.families.end(),
                                 [](const FamilyState& f) { return f.used; });
    if (!all) {
        return;
    }
    // One remainder in five passes: a draw of 14 gives 4 and schedules the line, 15 gives 0 and
    // does not.
    if (engine::Engine::current().random().uniform32() % kPartyModulus == 4) {
        m_scene.scheduleOnce(
            "i_m_ready_2_go_4_party", [this](float) { m_scene.i_m_ready_2_go_4_party(); },
            kPartyDelay);
    }
}

void ItemFamilies::sparkle(Family family) {
    ItemEffects::sparkle(m_scene, def(family).sparkle, m_state.sparkles, m_state.burst);
}

} // namespace makeup

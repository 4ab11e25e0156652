/*
 * Turns a tap on a strip-page tool into an open item strip. An opener's lift passes its kOpeners
 * row to the shared open step, then its return value says whether the remaining tools are still
 * tested. The openers share one State, which remembers the spoken lashes line and holds the
 * backing panel.
 */
#include "activities/makeup/StripTools.h"

#include "activities/makeup/ItemFamilies.h"
#include "activities/makeup/MakeupState.h"
#include "activities/shell/ToolShelf.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

namespace makeup {

// Each opener keeps a reference to this object, so a copied or moved StripTools would have openers
// that still point at the old one.
StripTools::StripTools(State& state, ItemFamilies& families)
    : m_state(state), m_families(families), m_openers{{{*this, 0},
                                                       {*this, 1},
                                                       {*this, 2},
                                                       {*this, 3},
                                                       {*this, 4},
                                                       {*this, 5},
                                                       {*this, 6},
                                                       {*this, 7},
                                                       {*this, 8},
                                                       {*this, 9}}} {}

void StripTools::addTo(ToolShelf& shelf) {
    for (Opener& opener : m_openers) {
        shelf.add(opener);
    }
}

Tool::Lift StripTools::Opener::lift(const engine::Vec2& p) {
    (void)p;
    m_group.open(m_opener);
    // A touch on both comb and bottle opens Hair alone, because the comb's row stops the search.
    return m_opener.stopsSearch ? Lift::Taken : Lift::TakenLookOn;
}

void StripTools::open(const OpenerDef& opener) {
    QelSound::playEffect(kSelectionSound);
    if (opener.family == Family::Eyebrow && !m_state.lashesSaid) {
        m_state.lashesSaid = true;
        QelSound::playEffect(kLashesLine);
    }
    if (m_state.backingPanel) {
        QelImage::applyHidden(m_state.backingPanel, false);
    }
    m_families.open(opener.family);
}

} // namespace makeup

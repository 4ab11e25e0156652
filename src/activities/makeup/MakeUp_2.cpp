/*
 * Connects strip tools, thumbnail strips and the made-up face into one scene. A touch on the tool
 * strip is turned into the current page's space and offered to the tools, which open a family's
 * thumbnails; a tapped thumbnail goes through the handler table to ItemFamilies::apply, which
 * changes the face and may schedule one of the two spoken lines. The groups all work on the one
 * State member. Panels and strips are built before everything is closed, and a real page change
 * closes the strips again.
 */
#include "activities/makeup/MakeUp_2.h"

#include "activities/makeup/MakeUp_2Info.h"
#include "base/SharedState.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

#include <array>

namespace {

using makeup::Family;

// The thumbnail handlers by family, in the order of the family table.
constexpr std::array<void (MakeUp_2::*)(engine::Node*), makeup::kFamilies> kThumbHandlers = {
    &MakeUp_2::hair_thumb_clicked,      &MakeUp_2::eyeball_thumb_clicked,
    &MakeUp_2::eyeShadow_thumb_clicked, &MakeUp_2::eyebrow_thumb_clicked,
    &MakeUp_2::lipstick_thumb_clicked,  &MakeUp_2::blush_thumb_clicked,
    &MakeUp_2::earing_thumb_clicked,    &MakeUp_2::neckless_thumb_clicked,
    &MakeUp_2::dress_thumb_clicked,     &MakeUp_2::crown_thumb_clicked,
};

// The strip builders, in the order the scene makes them.
constexpr std::array<void (MakeUp_2::*)(), makeup::kFamilies> kStripBuilders = {
    &MakeUp_2::sliding_layer_hair,      &MakeUp_2::sliding_layer_eyeball,
    &MakeUp_2::sliding_layer_eyeShadow, &MakeUp_2::sliding_layer_eyebrow,
    &MakeUp_2::sliding_layer_lipstick,  &MakeUp_2::sliding_layer_blush,
    &MakeUp_2::sliding_layer_earing,    &MakeUp_2::sliding_layer_neckless,
    &MakeUp_2::sliding_layer_dress,     &MakeUp_2::sliding_layer_crown,
};

// Written to both level globals in init.
constexpr int kMakeupLevel = 2;

} // namespace

// The groups keep references to m_state and to one another, so the header must declare m_state
// first, then the face, the families and the tools.
MakeUp_2::MakeUp_2()
    : ToolStripScene(kMakeUp_2Info), m_face(*this, m_state), m_families(*this, m_state, m_face),
      m_tools(m_state, m_families) {
    // Hands the tool table and the one group that serves it to the frame.
    useTools(makeup::kTools, {&m_tools});
    for (std::size_t i = 0; i < makeup::kFamilies; ++i) {
        // The button is an engine image button: read it as a node, never as a wider type.
        m_families.setHandler(static_cast<Family>(i), [this, i](engine::Ref* sender) {
            (this->*kThumbHandlers[i])(dynamic_cast<engine::Node*>(sender));
        });
    }
}

engine::Scene* MakeUp_2::scene() {
    return sceneWith<MakeUp_2>();
}

MakeUp_2* MakeUp_2::create() {
    return make<MakeUp_2>();
}

// Both globals are set before the base init runs, so code called from it already sees level 2;
// they keep that value even if it fails.
bool MakeUp_2::init() {
    // The dress-up reads which of the two scenes came last.
    global_level = kMakeupLevel;
    level_selected = kMakeupLevel;
    return ToolStripScene::init();
}

// Clears only what counts per visit. With the used flags false, all ten families must be applied
// again before a crown can bring the party line; the chosen items are in the shared indices and
// stay.
void MakeUp_2::initActivityState() {
    m_state.lashesSaid = false;
    for (makeup::FamilyState& f : m_state.families) {
        f.used = false;
    }
}

void MakeUp_2::buildActivity() {
    ToolStripScene::buildActivity();
    general_function();
    for (auto builder : kStripBuilders) {
        (this->*builder)();
    }
    // Runs last because it must reach all ten strips, so the scene starts with none open.
    remove_scrollImages();
}

// The number picks the body picture, for example 3 gives makeup_character_3.png; the other layers
// come from the shared item indices.
void MakeUp_2::character_design(int character) {
    m_face.build(character);
}

// Must run before a page change can arrive, since stripPageChanged uses the backing panel made
// here. The bottom panel's z-order of 10 puts it above the face layers, which use 2 to 5, while
// the corner picture at -6 lies behind them.
void MakeUp_2::general_function() {
    const auto panel = [this](const makeup::PanelDef& p) {
        return stage().sprite(this, p.picture, p.at, p.z, p.stretch);
    };
    m_state.bottomPanel = panel(makeup::kBottomPanel);
    m_state.backingPanel = panel(makeup::kBackingPanel);
    QelImage::applyHidden(m_state.backingPanel, true);
    m_state.cornerPicture = panel(makeup::kCornerPicture);
}

void MakeUp_2::levelPressed() {
    // Leaving in 2 s: an open strip must not take taps meanwhile.
    m_families.setTouchable(false);
}

// For a swipe on page 5 that ends on page 5, the early return leaves an open strip and its backing
// panel as they are.
void MakeUp_2::stripPageChanged(const StripPageChange& change) {
    // A long swipe against an end reports the page it stayed on: no page change.
    if (change.from == change.to) {
        return;
    }
    QelImage::applyHidden(m_state.backingPanel, true);
    remove_scrollImages();
}

// --- touches ----------------------------------------------------------------------------

void MakeUp_2::touchBegan(const engine::Vec2& p, bool onStrip) {
    if (!onStrip) {
        return;
    }
    // The tools' boxes are in their page's space, which is the screen's only while the
    // page rests; during the 0.2 s snap the page in view is still moving.
    engine::LayerColor* page = strip().page(strip().currentPage());
    // With an unscaled page still 100 points to the right of its rest position, a touch at x 321
    // becomes 221 in page space. Without a page the screen point is used as it is.
    pickTool(page ? page->convertToNodeSpace(p) : p);
}

// --- the named operations ---------------------------------------------------------------

void MakeUp_2::sliding_layer_hair() {
    m_families.build(Family::Hair);
}
void MakeUp_2::sliding_layer_eyeball() {
    m_families.build(Family::Eyeball);
}
void MakeUp_2::sliding_layer_eyeShadow() {
    m_families.build(Family::EyeShadow);
}
void MakeUp_2::sliding_layer_eyebrow() {
    m_families.build(Family::Eyebrow);
}
void MakeUp_2::sliding_layer_lipstick() {
    m_families.build(Family::Lipstick);
}
void MakeUp_2::sliding_layer_blush() {
    m_families.build(Family::Blush);
}
void MakeUp_2::sliding_layer_earing() {
    m_families.build(Family::Earing);
}
void MakeUp_2::sliding_layer_neckless() {
    m_families.build(Family::Neckless);
}
void MakeUp_2::sliding_layer_dress() {
    m_families.build(Family::Dress);
}
void MakeUp_2::sliding_layer_crown() {
    m_families.build(Family::Crown);
}

// Leaves the backing panel alone, so a caller that closes an open strip has to hide the panel
// itself, as stripPageChanged does.
void MakeUp_2::remove_scrollImages() {
    m_families.closeAll();
}

void MakeUp_2::hair_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Hair, sender);
}
void MakeUp_2::eyeball_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Eyeball, sender);
}
void MakeUp_2::eyeShadow_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::EyeShadow, sender);
}
void MakeUp_2::eyebrow_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Eyebrow, sender);
}
void MakeUp_2::lipstick_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Lipstick, sender);
}
void MakeUp_2::blush_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Blush, sender);
}
// The earring row is the only one with two sparkle points, (565, 518) and (220, 458), matching the
// two sparkle references State holds.
void MakeUp_2::earing_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Earing, sender);
}
void MakeUp_2::neckless_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Neckless, sender);
}
// Also clears the shared top index inside apply, because a dress replaces a top.
void MakeUp_2::dress_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Dress, sender);
}
void MakeUp_2::crown_thumb_clicked(engine::Node* sender) {
    m_families.apply(Family::Crown, sender);
}

// Called by the timer 0.5 s after a crown tap that passed partyCheck.
void MakeUp_2::i_m_ready_2_go_4_party() {
    QelSound::playEffect(makeup::kPartyLine);
}

// Called by the timer 1 s after an eyeball tap that spoke its own line, so the two lines do not
// start together.
void MakeUp_2::hey_they_make_me_perfect() {
    QelSound::playEffect(makeup::kPerfectLine);
}

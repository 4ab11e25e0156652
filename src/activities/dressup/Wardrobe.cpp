/*
 * Carries a tap from the category bar or a thumbnail through to the strips, the shared indices,
 * the sounds and the girl. A category tap builds that category's strip and publishes its layer in
 * the shared variable; a thumbnail tap updates the indices first and then has FullLengthGirl
 * change the sprites. The strips live in State, one per category, and ItemStrips works on them
 * through the slots bound in the constructor.
 */
#include "activities/dressup/Wardrobe.h"

#include "activities/dressup/DressupState.h"
#include "activities/dressup/FullLengthGirl.h"
#include "activities/shell/ActivityScene.h"
#include "activities/shell/ItemEffects.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

#include <utility>

namespace dressup {

Wardrobe::Wardrobe(ActivityScene& scene, State& state, FullLengthGirl& girl)
    : m_scene(scene), m_state(state), m_girl(girl), m_strips(scene) {
    // One number c picks the strip, the State entry and the table row, so kCategoryDefs must stay
    // in the order of the Category enum.
    for (std::size_t c = 0; c < kCategories; ++c) {
        m_strips.bind(c, m_state.categories[c].strip, kCategoryDefs[c].item.strip);
    }
}

void Wardrobe::setHandler(Category category, ItemStrip::Handler handler) {
    m_strips.setHandler(slot(category), std::move(handler));
}

void Wardrobe::build(Category category) {
    *def(category).sharedStrip = m_strips.build(slot(category));
}

void Wardrobe::closeAll() {
    m_strips.closeAll();
}

void Wardrobe::setTouchable(bool touchable) {
    m_strips.setTouchable(touchable);
}

void Wardrobe::buildPanel() {
    m_state.backingPanel =
        m_scene.stage().sprite(&m_scene, kBackingPanel.picture, kBackingPanel.at, kBackingPanel.z);
    QelImage::applyHidden(m_state.backingPanel, true);
}

void Wardrobe::showPanel() {
    if (m_state.backingPanel) {
        QelImage::applyHidden(m_state.backingPanel, false);
    }
}

void Wardrobe::categoryTapped(int tag) {
    showPanel();
    // The bar has eleven buttons but there are ten categories: a tag of 11 stops here, with the
    // panel already shown, instead of indexing past kCategoryDefs.
    if (tag < 1 || tag > static_cast<int>(kCategories)) {
        return;
    }
    QelSound::playEffect(kSelectionSound);
    if (tag == kShoesTag) {
        QelSound::playEffect(kShoesLine);
    }
    // Tags start at 1 and the enum at 0: tag 7 becomes 6, which is Category::Shoes.
    const auto category = static_cast<Category>(tag - 1);
    *def(category).sharedStrip = m_strips.open(slot(category));
}

void Wardrobe::apply(Category category, engine::Node* sender) {
    showPanel();
    const int n = ItemEffects::itemOf(sender);
    // Zero means the sender names no item, so the indices, sounds and girl stay untouched.
    if (n == 0) {
        return;
    }
    const ItemFamilyDef& d = def(category).item;
    // The line comes before the effect here (the makeup has them the other way round).
    if (ItemEffects::lineDue(d.modulus, n)) {
        QelSound::playEffect(d.line);
    }
    QelSound::playEffect(d.effect);
    choose(category, n);
    ItemEffects::sparkle(m_scene, d.sparkle, m_state.sparkles, m_state.burst);
    m_girl.wear(category, n);
}

// Must exclude the same parts as FullLengthGirl::wear(), or a girl built later from the indices
// would differ from the one on screen. Example: with dress 2 on and a bottom never chosen, tapping
// top 4 gives top_no 4, bottom_no 1 and no dress.
void Wardrobe::choose(Category category, int n) {
    switch (category) {
    case Category::Top:
        top_no = n;
        // What the player sees: the bottom comes back with the picture it has.
        bottom_no = m_state.category(Category::Bottom).shown;
        dress_no = kNoItem;
        break;
    case Category::Bottom:
        top_no = m_state.category(Category::Top).shown;
        dress_no = kNoItem;
        bottom_no = n;
        break;
    // The shown items of top and bottom survive a dress: after bottom 3 and then a dress, tapping
    // top 2 sets bottom_no back to 3.
    case Category::Dress:
        top_no = kNoItem;
        bottom_no = kNoItem;
        dress_no = n;
        break;
    default:
        *def(category).item.index = n;
        break;
    }
}

void Wardrobe::forgetSharedStrips() {
    // A newer dress-up made before this one goes has its own strips there: leave those.
    for (std::size_t c = 0; c < kCategories; ++c) {
        // A reference to the pointer, so that the assignment below clears the shared variable
        // itself and not a copy.
        SlidingLayer*& shared = *kCategoryDefs[c].sharedStrip;
        if (shared && shared == m_state.categories[c].strip.layer()) {
            shared = nullptr;
        }
    }
}

} // namespace dressup

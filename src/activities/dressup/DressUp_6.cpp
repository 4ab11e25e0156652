/*
 * Assembles the dress-up scene and routes its taps to the wardrobe. Building settles which
 * remembered clothes she wears, draws the girl, makes the item strips and finally adds the
 * category bar. A tap on the bar goes through thumbButton to the wardrobe by tag, while a tap on
 * an item goes through kThumbHandlers to the handler of its category, which calls apply. The girl,
 * wardrobe and bar all work on the same m_state, where the touch callbacks also keep the latest
 * point.
 */
#include "activities/dressup/DressUp_6.h"

#include "activities/dressup/DressUp_6Info.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"

#include <array>

namespace {

using dressup::Category;

// The thumbnail handlers by category, in the order of the category table.
constexpr std::array<void (DressUp_6::*)(engine::Node*), dressup::kCategories> kThumbHandlers = {
    &DressUp_6::bottom_thumb_clicked, &DressUp_6::crown_thumb_clicked,
    &DressUp_6::dress_thumb_clicked,  &DressUp_6::earing_thumb_clicked,
    &DressUp_6::hair_thumb_clicked,   &DressUp_6::neckless_thumb_clicked,
    &DressUp_6::shoes_thumb_clicked,  &DressUp_6::megic_stick_thumb_clicked,
    &DressUp_6::top_thumb_clicked,    &DressUp_6::wings_thumb_clicked,
};

// The strip builders, in the order the scene makes them.
constexpr std::array<void (DressUp_6::*)(), dressup::kCategories> kStripBuilders = {
    &DressUp_6::sliding_layer_hair,        &DressUp_6::sliding_layer_earing,
    &DressUp_6::sliding_layer_neckless,    &DressUp_6::sliding_layer_dress,
    &DressUp_6::sliding_layer_crown,       &DressUp_6::sliding_layer_bottom,
    &DressUp_6::sliding_layer_top,         &DressUp_6::sliding_layer_shoes,
    &DressUp_6::sliding_layer_megic_stick, &DressUp_6::sliding_layer_wings,
};

// level_selected: which of the makeup (2) and this scene (6) was made last.
constexpr int kMakeupLevel = 2;
// Written on every build, so the makeup rule in buildActivity does not apply again on a later
// visit unless level_selected has gone back to 2.
constexpr int kDressUpLevel = 6;

} // namespace

DressUp_6::DressUp_6()
    : ActivityScene(kDressUp_6Info), m_girl(*this, m_state), m_wardrobe(*this, m_state, m_girl),
      m_bar(*this, m_state) {
    // The index serves both as Category value and as position in kThumbHandlers, so the two orders
    // must agree: index 0 calls bottom_thumb_clicked and therefore has to be Bottom.
    for (std::size_t i = 0; i < dressup::kCategories; ++i) {
        // The button is an engine image button: read it as a node, never as a wider type.
        m_wardrobe.setHandler(static_cast<Category>(i), [this, i](engine::Ref* sender) {
            (this->*kThumbHandlers[i])(dynamic_cast<engine::Node*>(sender));
        });
    }
}

// The call belongs in the destructor body, where m_wardrobe is still alive; members are destroyed
// only after it.
DressUp_6::~DressUp_6() {
    m_wardrobe.forgetSharedStrips();
}

engine::Scene* DressUp_6::scene() {
    return sceneWith<DressUp_6>();
}

DressUp_6* DressUp_6::create() {
    return make<DressUp_6>();
}

// The order matters: level_selected is tested before it is overwritten, and the clothes are
// settled before the girl is built from them. Arriving with level 2 and a dress chosen clears top
// and bottom; arriving with level 6 keeps all three numbers as they were.
void DressUp_6::buildActivity() {
    // The makeup came last and put a dress on her: she wears it, not a top and bottom.
    if (level_selected == kMakeupLevel && dress_no != kNoItem) {
        top_no = kNoItem;
        bottom_no = kNoItem;
    }
    level_selected = kDressUpLevel;
    character_design(character_no);
}

// All strips are made up front and then closed together, so the scene opens with none showing. The
// panel is built after that.
void DressUp_6::addActivityNodes() {
    for (auto builder : kStripBuilders) {
        (this->*builder)();
    }
    remove_scrollImages();
    m_wardrobe.buildPanel();
}

// Two separate timers follow the building of the bar: one slides it in, the other makes it
// touchable. They have their own keys and delays, so changing one does not shift the other.
void DressUp_6::addNodesAfterAmbient() {
    const dressup::PictureDef& p = dressup::kScrollDown;
    m_state.scrollDown = stage().sprite(this, p.picture, p.at, p.z);

    m_bar.build([this](engine::Ref* sender) { thumbButton(dynamic_cast<engine::Node*>(sender)); });
    scheduleOnce(
        "SCROLL_BACK", [this](float) { SCROLL_BACK(); }, dressup::kScrollBackDelay);
    // The bar takes taps when the scene does.
    scheduleOnce(
        "bar_touchEnable", [this](float) { m_bar.setTouchable(true); }, info().touchEnableDelay);
}

void DressUp_6::levelPressed() {
    // Leaving in 2 s: neither the bar nor an open strip may take taps meanwhile.
    m_bar.setTouchable(false);
    m_wardrobe.setTouchable(false);
}

void DressUp_6::character_design(int character) {
    m_girl.build(character);
}

void DressUp_6::SCROLL_BACK() {
    m_bar.slideIn();
}

// --- touches ----------------------------------------------------------------------------

void DressUp_6::storeTouch(const std::vector<engine::Touch*>& touches) {
    // Only the first touch counts. An empty list keeps the previous point, and the view position
    // is converted to the scene's coordinates before it is stored.
    if (!touches.empty()) {
        m_state.touch =
            engine::Engine::current().director().convertToGL(touches.front()->getLocationInView());
    }
}

void DressUp_6::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void DressUp_6::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

// Stores the point like the other two phases, so after the finger lifts m_state.touch still holds
// where it left.
void DressUp_6::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

// --- the named operations ---------------------------------------------------------------

void DressUp_6::sliding_layer_hair() {
    // The ten builders share one signature so that kStripBuilders can run them in a loop. A new
    // category needs a builder and a thumb handler, each entered in its table.
    m_wardrobe.build(Category::Hair);
}
void DressUp_6::sliding_layer_earing() {
    m_wardrobe.build(Category::Earing);
}
void DressUp_6::sliding_layer_neckless() {
    m_wardrobe.build(Category::Neckless);
}
void DressUp_6::sliding_layer_dress() {
    m_wardrobe.build(Category::Dress);
}
void DressUp_6::sliding_layer_crown() {
    m_wardrobe.build(Category::Crown);
}
void DressUp_6::sliding_layer_bottom() {
    m_wardrobe.build(Category::Bottom);
}
void DressUp_6::sliding_layer_top() {
    m_wardrobe.build(Category::Top);
}
void DressUp_6::sliding_layer_shoes() {
    m_wardrobe.build(Category::Shoes);
}
void DressUp_6::sliding_layer_megic_stick() {
    m_wardrobe.build(Category::MegicStick);
}
void DressUp_6::sliding_layer_wings() {
    m_wardrobe.build(Category::Wings);
}

void DressUp_6::remove_scrollImages() {
    m_wardrobe.closeAll();
}

void DressUp_6::thumbButton(engine::Node* sender) {
    // A null sender becomes tag 0, which none of the bar's buttons carries, as their tags run from
    // 1 to 11.
    m_wardrobe.categoryTapped(sender ? sender->getTag() : 0);
}

// In these handlers the category is fixed and the sender is passed on untouched. It can be null,
// since the constructor's dynamic_cast yields null for a sender that is not a node.
void DressUp_6::hair_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Hair, sender);
}
void DressUp_6::earing_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Earing, sender);
}
void DressUp_6::neckless_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Neckless, sender);
}
void DressUp_6::dress_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Dress, sender);
}
void DressUp_6::crown_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Crown, sender);
}
void DressUp_6::bottom_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Bottom, sender);
}
void DressUp_6::top_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Top, sender);
}
void DressUp_6::shoes_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Shoes, sender);
}
void DressUp_6::megic_stick_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::MegicStick, sender);
}
// Last entry of kThumbHandlers, reached with index 9, so Wings has to be the category with value
// 9.
void DressUp_6::wings_thumb_clicked(engine::Node* sender) {
    m_wardrobe.apply(Category::Wings, sender);
}

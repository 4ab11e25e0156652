#pragma once

#include "activities/dressup/DressupItems.h"
#include "activities/shell/ItemEffects.h"
#include "activities/shell/ItemStrip.h"
#include "engine/core/Geometry.h"

#include <array>

class QelScroll;

namespace engine {
class MenuItemImage;
class Sprite;
} // namespace engine

namespace dressup {

struct CategoryState {
    ItemStrip strip;
    // The item the category's layer on the girl shows: its index when built (item 1 while
    // none), then the last one applied.
    int shown = 1;
};

// Everything the dress-up's groups share. Node pointers are non-owning (the scene's tree
// owns the nodes), except the latest sparkles and burst (see ItemEffects).
struct State {
    std::array<CategoryState, kCategories> categories;
    std::array<engine::Sprite*, kGirlRows> girl{};

    // Behind an open strip.
    engine::Sprite* backingPanel = nullptr;
    engine::Sprite* scrollDown = nullptr;

    QelScroll* bar = nullptr;
    std::array<engine::MenuItemImage*, kBarButtons> barButtons{};

    ItemEffects::Sparkles sparkles;
    engine::RefPtr<engine::ParticleSystem> burst;

    // Where the last touch of the scene's own handlers was (window points).
    engine::Vec2 touch;

    CategoryState& category(Category c) { return categories[slot(c)]; }
    const CategoryState& category(Category c) const { return categories[slot(c)]; }
    // The girl's layer that wears the category's items.
    engine::Sprite* worn(Category c) const { return girl[def(c).worn]; }
};

} // namespace dressup

/*
 * Turns the shared item indices into one sprite per row of kGirlLayers, then moves those sprites
 * and swaps their pictures as items are put on. build() has to run before wear(), which skips a
 * layer whose sprite pointer is still null. No sprite is added or removed after that: a layer not
 * worn is only moved far off and keeps its picture for its return. The shared indices are only
 * read here; Wardrobe writes them just before it calls wear().
 */
#include "activities/dressup/FullLengthGirl.h"

#include "activities/dressup/DressupState.h"
#include "activities/shell/ActivityScene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"

#include <string>

namespace dressup {

namespace {

bool isItem(int index) {
    return index >= 1 && index <= ItemStrip::kItems;
}

// An index that names no item shows item 1: no picture is numbered after "none".
int itemOrFirst(int index) {
    return isItem(index) ? index : 1;
}

std::string numbered(const char* pattern, int n) {
    return QelString::fetchstring(QelString::stringWithFormat(pattern, n));
}

// One chosen half is enough for a pair: with top_no 3 and bottom_no naming no item, both Pair rows
// stand, the bottom in its item 1 picture, and the dress waits away. A WhenChosen row must have an
// index, since it is dereferenced unchecked.
bool stands(const GirlLayerDef& row) {
    const bool pair = isItem(top_no) || isItem(bottom_no);
    switch (row.shown) {
    case Shown::Always:
        return true;
    case Shown::WhenChosen:
        return isItem(*row.index);
    case Shown::NoPair:
        return !pair;
    case Shown::Pair:
        return pair;
    }
    return true;
}

} // namespace

void FullLengthGirl::build(int girl) {
    const Stage& stage = m_scene.stage();
    for (std::size_t i = 0; i < kGirlLayers.size(); ++i) {
        const GirlLayerDef& row = kGirlLayers[i];
        std::string picture = row.picture;
        engine::Vec2 at = row.at;
        if (row.byGirl) {
            picture = numbered(row.picture, girl);
        } else if (row.index) {
            picture = numbered(row.picture, itemOrFirst(*row.index));
            if (!isItem(*row.index)) {
                at.y += row.unchosenDy;
            }
        }
        // The sprite is made even when parked, because wear() can only move a layer that exists.
        if (!stands(row)) {
            at = kLayerParked;
        }
        // The row number doubles as the GirlRow by which worn() finds the sprite, so kGirlLayers
        // must keep the enum's order.
        m_state.girl[i] = stage.sprite(&m_scene, picture.c_str(), at, row.z, row.stretch);
    }
    for (std::size_t c = 0; c < kCategories; ++c) {
        m_state.categories[c].shown = itemOrFirst(*kCategoryDefs[c].item.index);
    }
}

void FullLengthGirl::place(Category category, engine::Vec2 at) const {
    if (engine::Sprite* sprite = m_state.worn(category)) {
        m_scene.stage().place(sprite, at);
    }
}

void FullLengthGirl::wear(Category category, int n) {
    // Only positions change for the other outfit parts; their pictures and shown items stay.
    switch (category) {
    case Category::Top:
        place(Category::Bottom, def(Category::Bottom).item.wornAt);
        place(Category::Dress, kOutfitAway);
        break;
    case Category::Bottom:
        place(Category::Dress, kOutfitAway);
        place(Category::Top, def(Category::Top).item.wornAt);
        break;
    case Category::Dress:
        place(Category::Top, kOutfitAway);
        place(Category::Bottom, kBottomAway);
        break;
    default:
        break;
    }
    const ItemFamilyDef& d = def(category).item;
    place(category, d.wornAt);
    if (engine::Sprite* sprite = m_state.worn(category)) {
        QelImage::imageChange(sprite, numbered(d.worn, n));
    }
    m_state.category(category).shown = n;
}

} // namespace dressup

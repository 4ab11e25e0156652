#pragma once

#include "activities/shell/ItemStrip.h"
#include "activities/shell/ItemStripDef.h"

#include <array>
#include <cstddef>

class ActivityScene;
class SlidingLayer;

// The thumbnail strips of a scene's item families, one per family, at most kMaxFamilies:
// family i's strip (kept in the activity's state), its row, and the handler its
// thumbnails call. At most one strip is open at a time when opened through open().
//
// The scene, the strips and the rows outlive this object.
class ItemStrips {
public:
    static constexpr std::size_t kMaxFamilies = 16;

    explicit ItemStrips(ActivityScene& scene) : m_scene(scene) {}

    // Family i's strip and row; a family past kMaxFamilies is not bound (a warning).
    void bind(std::size_t i, ItemStrip& strip, const ItemStripDef& def);
    // The handler family i's thumbnails call.
    void setHandler(std::size_t i, ItemStrip::Handler handler);

    // Family i's strip built anew on the scene (the old one leaves it); null when unbound.
    SlidingLayer* build(std::size_t i);
    // Every strip closed: thumbnails hidden, touch off.
    void closeAll();
    // Only family i's strip open, built anew so that it starts at its top.
    SlidingLayer* open(std::size_t i);
    // Every strip's touch off, or back as its thumbnails show, for the scene's touch locks.
    void setTouchable(bool touchable);

private:
    struct Family {
        ItemStrip* strip = nullptr;
        const ItemStripDef* def = nullptr;
        ItemStrip::Handler handler;
    };

    ActivityScene& m_scene;
    std::array<Family, kMaxFamilies> m_families{};
};

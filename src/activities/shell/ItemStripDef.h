#pragma once

#include "engine/core/Geometry.h"

// One row of an activity's item-strip table: how the strip of one item family looks.
struct ItemStripDef {
    const char* thumbnails = nullptr; // printf pattern with one %d, items 1..5
    float spacing = 0.f;              // design points between neighbours; negative overlaps
    float heightAdjust = 0.f;         // added to each thumbnail's height for the strip's size
    engine::Vec2 factor{1.f, 1.f};    // thumbnail scale, times (W / 768, H / 1024)
};

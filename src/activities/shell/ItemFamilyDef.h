#pragma once

#include "activities/shell/ItemSparkle.h"
#include "activities/shell/ItemStripDef.h"
#include "engine/core/Geometry.h"

// One item family of a scene that puts items on the girl (the makeup's families, the
// dress-up's categories): its shared item index, its strip, and what a thumbnail tap does.
struct ItemFamilyDef {
    const char* name;
    int* index; // the shared item index (1..5, kNoItem for none)
    ItemStripDef strip;
    const char* effect; // played at every tap
    unsigned modulus;   // the chance line's modulus; 0: the family has no line
    const char* line;
    ItemSparkle sparkle;
    const char* worn;    // picture pattern of the worn item, one %d
    engine::Vec2 wornAt; // design point of the worn item once applied
};

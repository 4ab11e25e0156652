#pragma once

#include "engine/core/Geometry.h"

// One row of an activity's tool table: a picture on a strip page, made by the ToolShelf
// in table order. A row with a Tool bound to it is a tool the player can pick up; a row
// without one is decoration (a bottle, a plate) that is drawn and never tested.
struct ToolDef {
    // The z-order a put-back tool takes when the row names none.
    static constexpr int kRestZ = 5;
    static constexpr int kRestAsMade = -1000000;

    int page = 1;                     // strip page, 1..N
    const char* stripImage = nullptr; // the picture on the strip
    const char* heldImage = nullptr;  // the picture while held; null: the strip picture
    engine::Vec2 home;                // design point on its page
    int z = kRestZ;                   // z-order on the page when made
    engine::Vec2 scale{1.f, 1.f};     // times (W / 768, H / 1024)
    engine::Vec2 anchor{0.5f, 0.5f};  // anchor point of the picture
    int restZ = kRestZ;               // z-order when put back; kRestAsMade: z

    constexpr int putBackZ() const { return restZ == kRestAsMade ? z : restZ; }
};

#pragma once

#include "activities/hair_salon/HairModel.h"
#include "engine/core/Geometry.h"

#include <array>

struct HairStrand;

// The bit of hair a cut strand sheds: one falling picture of the strand's colour and
// curl, thrown away from the face, gone after a short while.
struct HairClipping {
    const char* picture = nullptr; // "Hair_Color_Stright%d.png" or "Hair_Color_Curly%d.png"
    engine::Vec2 position;         // window points: where the blade is
    engine::Vec2 gravity;          // window points per second squared
    float scale = 1.f;             // of the particle system; 1 = as made
};

namespace hair_clippings {

// How long a clippings system emits, and how long its bit of hair lives.
inline constexpr float kEmitSeconds = 2.f;
inline constexpr float kLifeSeconds = 2.f;
// How far from the blade the bit may appear, window points each way.
inline constexpr float kSpread = 4.f;
// Roots left of this design x throw their clippings to the left.
inline constexpr float kLeftOfX = 462.f;

// The clippings picture for a colour number and curl; null outside the colour table.
const char* picture(int color_no, bool curly);

// The clippings of `strand` cut at `blade` (window points); its picture is null when the
// strand's colour number lies outside the colour table.
HairClipping of(const HairStrand& strand, engine::Vec2 blade);

} // namespace hair_clippings

// The clippings of one tool move: at most one per strand.
struct ClippingBatch {
    std::array<HairClipping, HairModel::kCount> items{};
    int count = 0;

    void clear() { count = 0; }
    void push(const HairClipping& c) {
        if (c.picture && count < static_cast<int>(items.size())) {
            items[static_cast<std::size_t>(count++)] = c;
        }
    }
};

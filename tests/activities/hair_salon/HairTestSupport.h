#pragma once

#include "activities/hair_salon/HairModel.h"
#include "engine/core/Geometry.h"

#include <initializer_list>

namespace salon::test {

// The sizes of the salon's strand and tip pictures in the placeholder pack.
inline constexpr engine::Size kStrandPicture{24.f, 316.f};
inline constexpr engine::Size kTipPicture{20.f, 20.f};

// The tool tip's box centred on `p` (window points).
inline engine::Rect tipAt(const HairModel& hair, engine::Vec2 p) {
    return hair.markerBox(p, kTipPicture);
}

// The window point `r` points straight below strand k's root: on a hanging strand, r
// points from its root.
inline engine::Vec2 below(const HairModel& hair, int k, float r) {
    return hair[k].root - engine::Vec2(0.f, r);
}

// Every strand but `keep` loses its picture, so its box shrinks to its root and only the
// kept strands are under a tip held away from other roots.
inline void only(HairModel& hair, std::initializer_list<int> keep) {
    for (int k = 0; k < HairModel::kCount; ++k) {
        bool kept = false;
        for (const int i : keep) {
            kept = kept || i == k;
        }
        if (!kept) {
            hair[k].picture = {};
        }
    }
}

} // namespace salon::test

#include "activities/hair_salon/HairBlades.h"

#include "activities/hair_salon/FloatThresholds.h"
#include "activities/hair_salon/HairClippings.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/StrandLength.h"

namespace hair_blades {

using float_thresholds::above;
using float_thresholds::atLeast;
using float_thresholds::below;

int distance(const HairStrand& strand, engine::Vec2 p) {
    // A finger far off the window (or a point that is not a number) is beyond every cut
    // band alike, so the distance is capped before it becomes an int.
    constexpr float kFar = 1e6f;
    const float d = strand.root.distance(p);
    return d < kFar ? static_cast<int>(d) : static_cast<int>(kFar);
}

void scissors(HairModel& hair, const engine::Rect& tip, engine::Vec2 p, engine::Vec2 blade,
              ClippingBatch& out) {
    for (int k = 0; k < HairModel::kCount; ++k) {
        if (!hair.longBox(k).intersectsRect(tip)) {
            continue;
        }
        HairStrand& s = hair[k];
        if (!above(s.scaleY, kScissorsAbove)) {
            continue;
        }
        const float before = s.scaleY;
        s.scaleY = strand_length::cut(distance(s, p), s.scaleY);
        // Only a real cut sheds hair, so clippings never pile up under a still blade.
        if (s.scaleY != before && s.longVisible && above(s.scaleY, kScissorsAbove)) {
            out.push(hair_clippings::of(s, blade));
        }
    }
}

void razor(HairModel& hair, const engine::Rect& tip, engine::Vec2 p, engine::Vec2 blade,
           ClippingBatch& out) {
    for (int k = 0; k < HairModel::kCount; ++k) {
        HairStrand& s = hair[k];
        if (!s.longVisible || !hair.longBox(k).intersectsRect(tip)) {
            continue;
        }
        if (atLeast(s.scaleY, kRazorAtLeast)) {
            const float before = s.scaleY;
            s.scaleY = strand_length::cut(distance(s, p), s.scaleY);
            if (s.scaleY != before) {
                out.push(hair_clippings::of(s, blade));
            }
        }
        if (below(s.scaleY, kShavedBelow)) {
            s.longVisible = false;
            s.stubVisible = true;
            s.stubOpacity = kStubOpacity;
        }
    }
}

} // namespace hair_blades

/*
 * Picks strands up under the comb and turns them with the finger. pick marks strands as combed and
 * re-depths the long pieces at the touch point; stroke turns just the marked strands, so it relies
 * on an earlier pick. The pick counter belongs to the caller and carries over between touches.
 */
#include "activities/hair_salon/HairComb.h"

#include "activities/hair_salon/HairLayout.h"
#include "activities/hair_salon/HairModel.h"

#include <array>
#include <cmath>
#include <numbers>

namespace hair_comb {

namespace {

using hair_layout::Arc;
using hair_layout::kBackBand;
using hair_layout::kFrontBand;
using hair_layout::kMiddleBand;

constexpr bool inBand(int k, Arc band) {
    return k >= band.first && k <= band.last;
}

// The long pieces under the touch point, in index order.
struct Holders {
    std::array<int, HairModel::kCount> index{};
    int count = 0;

    void toDepth(HairModel& hair, Arc band, int z) const {
        for (int n = 0; n < count; ++n) {
            const int k = index[static_cast<std::size_t>(n)];
            if (inBand(k, band)) {
                hair.setLongDepth(k, z);
            }
        }
    }
};

} // namespace

void pick(HairModel& hair, const engine::Rect& tip, engine::Vec2 p, int& pickCounter) {
    // Picking changes neither boxes nor the tip, so every test is made once.
    std::array<bool, HairModel::kCount> underTip{};
    Holders holders;
    for (int k = 0; k < HairModel::kCount; ++k) {
        const engine::Rect box = hair.longBox(k);
        underTip[static_cast<std::size_t>(k)] = box.intersectsRect(tip);
        if (box.containsPoint(p)) {
            holders.index[static_cast<std::size_t>(holders.count++)] = k;
        }
    }

    for (int j = kBackBand.last; j >= kBackBand.first; --j) {
        // Read when scan j starts, so depths set by earlier scans count: a holder they sent to 4
        // makes its own scan a forward one.
        const bool forward = hair[j].longDepth.z == kBehindDepth;
        // Returns true when the scan ends after strand k.
        auto visit = [&](int k) {
            HairStrand& s = hair[k];
            if (!underTip[static_cast<std::size_t>(k)]) {
                s.combed = false;
                return false;
            }
            s.combed = true;
            ++pickCounter;
            if (forward) {
                holders.toDepth(hair, kFrontBand, 5);
                holders.toDepth(hair, kMiddleBand, 6);
                holders.toDepth(hair, kBackBand, 7);
            } else {
                holders.toDepth(hair, kBackBand, 4);
                holders.toDepth(hair, kMiddleBand, 5);
                holders.toDepth(hair, kFrontBand, 6);
            }
            // Entering with 2, the first pick makes 3 and the second 4, which resets the counter
            // and ends this scan. Strands not reached keep their combed flag, and the next j still
            // gets its scan.
            if (pickCounter > kMaxPicks) {
                pickCounter = 0;
                return true;
            }
            return false;
        };
        // A forward scan goes from the front of the head to the back, a backward one the
        // other way.
        for (int n = 0; n < HairModel::kCount; ++n) {
            if (visit(forward ? HairModel::kCount - 1 - n : n)) {
                break;
            }
        }
    }
}

float strokeAngle(engine::Vec2 began, engine::Vec2 p) {
    const engine::Vec2 d = p - began;
    // x goes first so that 0 is up and angles grow clockwise: d (1, 0) gives 90, (-1, 0) gives
    // -90. Without movement the result is 0.
    return std::atan2(d.x, d.y) * (180.f / std::numbers::pi_v<float>);
}

void stroke(HairModel& hair, engine::Vec2 began, engine::Vec2 p) {
    const float a = strokeAngle(began, p);
    for (HairStrand& s : hair.strands()) {
        if (s.combed) {
            s.stroke_angle = a;
            // Turns by the difference from the stored angle. Where angle equals rotation, as after
            // a reset, the strand lands on a: 180 + (90 - 180) = 90.
            s.rotation += a - s.angle;
            s.angle = s.rotation;
        }
    }
}

} // namespace hair_comb

/*
 * Each update scales tiles from originalTile, not from their last state, so the result depends on
 * t alone.
 */
#include "engine/grid/FadeOutTiles.h"

#include <algorithm>

namespace engine {

float FadeOutTiles::left(float order, float t) {
    if (t >= 1.f) {
        return 0.f; // exactly, whatever the rounding below
    }
    // Starts are squeezed into 0 to 0.6 so the last tile can finish: order 0.5 starts at 0.3 and
    // is half gone at t = 0.5.
    const float start = std::clamp(order, 0.f, 1.f) * (1.f - kShrinkShare);
    return 1.f - std::clamp((t - start) / kShrinkShare, 0.f, 1.f);
}

void FadeOutTiles::update(float t) {
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            setTile(i, j, originalTile(i, j).scaled(left(order(i, j), t)));
        }
    }
}

} // namespace engine

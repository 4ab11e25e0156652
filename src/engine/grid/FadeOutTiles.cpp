/*
 * Shrinks the tiles of a grid in a staggered sweep. On each update every tile asks the virtual
 * order() for its turn, left() converts that and the progress into a scale, and the tile is
 * rebuilt from its rest shape. The subclasses differ only in order().
 */
#include "engine/grid/FadeOutTiles.h"

#include <algorithm>

namespace engine {

float FadeOutTiles::left(float order, float t) {
    if (t >= 1.f) {
        return 0.f; // exactly, whatever the rounding below
    }
    // Starts are squeezed into the first 0.6 of the effect so the last tile still has its full
    // 0.4. Order 0.5 starts at 0.3, so at t = 0.5 half of the tile is left.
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

FadeOutTRTiles* FadeOutTRTiles::create(float duration, Size gridSize) {
    return autoreleased(new FadeOutTRTiles(duration, gridSize));
}

FadeOutTRTiles* FadeOutTRTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutTRTiles::order(int i, int j) const {
    // The number of diagonals: 4 columns by 3 rows give 6, and the far corner (3, 2) gets 5 / 5 =
    // 1.
    const int steps = tiles().columns() + tiles().rows() - 1;
    return share(i + j, steps);
}

FadeOutBLTiles* FadeOutBLTiles::create(float duration, Size gridSize) {
    return autoreleased(new FadeOutBLTiles(duration, gridSize));
}

FadeOutBLTiles* FadeOutBLTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutBLTiles::order(int i, int j) const {
    const int steps = tiles().columns() + tiles().rows() - 1;
    return 1.f - share(i + j, steps);
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, Size gridSize) {
    return autoreleased(new FadeOutUpTiles(duration, gridSize));
}

FadeOutUpTiles* FadeOutUpTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutUpTiles::order(int i, int j) const {
    (void)i;
    return share(j, tiles().rows());
}

FadeOutDownTiles* FadeOutDownTiles::create(float duration, Size gridSize) {
    return autoreleased(new FadeOutDownTiles(duration, gridSize));
}

FadeOutDownTiles* FadeOutDownTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutDownTiles::order(int i, int j) const {
    (void)i;
    // With a single row share() is 0, so the order is 1 and the tiles wait until t = 0.6.
    return 1.f - share(j, tiles().rows());
}

} // namespace engine

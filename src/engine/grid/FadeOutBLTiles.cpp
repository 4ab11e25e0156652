/*
 * Reverses the diagonal index sum, so the tile with the highest column and row shrinks first.
 */
#include "engine/grid/FadeOutBLTiles.h"

namespace engine {

FadeOutBLTiles* FadeOutBLTiles::create(float duration, Size gridSize) {
    auto* action = new FadeOutBLTiles(duration, gridSize);
    action->autorelease();
    return action;
}

FadeOutBLTiles* FadeOutBLTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutBLTiles::order(int i, int j) const {
    // With 4 by 3 tiles, i + j runs from 0 to 5, hence 6 steps.
    const int steps = tiles().columns() + tiles().rows() - 1;
    return 1.f - share(i + j, steps);
}

} // namespace engine

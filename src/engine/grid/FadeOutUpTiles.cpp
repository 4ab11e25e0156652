/*
 * Ranks tiles by row index, so the lowest row shrinks first and columns do not matter.
 */
#include "engine/grid/FadeOutUpTiles.h"

namespace engine {

FadeOutUpTiles* FadeOutUpTiles::create(float duration, Size gridSize) {
    auto* action = new FadeOutUpTiles(duration, gridSize);
    action->autorelease();
    return action;
}

FadeOutUpTiles* FadeOutUpTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutUpTiles::order(int i, int j) const {
    (void)i;
    // With a single row, share gives 0 and all tiles start together.
    return share(j, tiles().rows());
}

} // namespace engine

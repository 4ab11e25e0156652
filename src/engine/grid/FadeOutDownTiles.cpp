/*
 * Ranks tiles by row alone, highest row first, so a whole row shrinks together.
 */
#include "engine/grid/FadeOutDownTiles.h"

namespace engine {

FadeOutDownTiles* FadeOutDownTiles::create(float duration, Size gridSize) {
    auto* action = new FadeOutDownTiles(duration, gridSize);
    action->autorelease();
    return action;
}

FadeOutDownTiles* FadeOutDownTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutDownTiles::order(int i, int j) const {
    (void)i;
    // With 4 rows, j = 3 gives 0 and j = 0 gives 1.
    return 1.f - share(j, tiles().rows());
}

} // namespace engine

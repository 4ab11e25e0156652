/*
 * Ranks tiles by column plus row, so each diagonal shrinks together.
 */
#include "engine/grid/FadeOutTRTiles.h"

namespace engine {

FadeOutTRTiles* FadeOutTRTiles::create(float duration, Size gridSize) {
    auto* action = new FadeOutTRTiles(duration, gridSize);
    action->autorelease();
    return action;
}

FadeOutTRTiles* FadeOutTRTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven());
}

float FadeOutTRTiles::order(int i, int j) const {
    // A 4 by 3 grid has 6 diagonals, and tile (3, 2) gives 5/5 = 1.
    const int steps = tiles().columns() + tiles().rows() - 1;
    return share(i + j, steps);
}

} // namespace engine

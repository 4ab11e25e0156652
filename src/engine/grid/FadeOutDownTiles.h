#pragma once

#include "engine/grid/FadeOutTiles.h"

namespace engine {

// Tiles shrink away row by row from the top down.
class FadeOutDownTiles : public FadeOutTiles {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static FadeOutDownTiles* create(float duration, Size gridSize);

    FadeOutDownTiles* clone() const override;

protected:
    float order(int i, int j) const override;
    FadeOutDownTiles(float duration, Size gridSize) : FadeOutTiles(duration, gridSize) {}
};

} // namespace engine

#pragma once

#include "engine/grid/FadeOutTiles.h"

namespace engine {

// Tiles shrink away row by row from the bottom up.
class FadeOutUpTiles : public FadeOutTiles {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static FadeOutUpTiles* create(float duration, Size gridSize);

    FadeOutUpTiles* clone() const override;

protected:
    float order(int i, int j) const override;
    FadeOutUpTiles(float duration, Size gridSize) : FadeOutTiles(duration, gridSize) {}
};

} // namespace engine

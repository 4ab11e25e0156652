#pragma once

#include "engine/grid/FadeOutTiles.h"

namespace engine {

// Tiles shrink away from the top-right corner towards the bottom-left one.
class FadeOutBLTiles : public FadeOutTiles {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static FadeOutBLTiles* create(float duration, Size gridSize);

    FadeOutBLTiles* clone() const override;

protected:
    float order(int i, int j) const override;
    FadeOutBLTiles(float duration, Size gridSize) : FadeOutTiles(duration, gridSize) {}
};

} // namespace engine

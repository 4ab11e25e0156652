#pragma once

#include "engine/grid/FadeOutTiles.h"

namespace engine {

// Tiles shrink away from the bottom-left corner towards the top-right one.
class FadeOutTRTiles : public FadeOutTiles {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static FadeOutTRTiles* create(float duration, Size gridSize);

    FadeOutTRTiles* clone() const override;

protected:
    float order(int i, int j) const override;
    FadeOutTRTiles(float duration, Size gridSize) : FadeOutTiles(duration, gridSize) {}
};

} // namespace engine

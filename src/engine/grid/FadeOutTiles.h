#pragma once

#include "engine/grid/TiledGrid3D.h"

namespace engine {

// The picture's tiles shrink away to their centres one after another in a sweep across
// it, until none is left. Each kind of sweep says when each tile goes (order()).
class FadeOutTiles : public TiledGrid3DAction {
public:
    // Each tile takes this share of the effect to shrink away.
    static constexpr float kShrinkShare = 0.4f;

    FadeOutTiles* clone() const override = 0;
    void update(float t) override;

    // How much is left of a tile of that order at progress t: 1 whole, 0 gone.
    static float left(float order, float t);

protected:
    using TiledGrid3DAction::TiledGrid3DAction;

    // When tile (i, j) starts to go: 0 first, 1 last.
    virtual float order(int i, int j) const = 0;

    // i (or j) of n as a share from 0 to 1.
    static float share(int index, int count) {
        return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.f;
    }
};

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

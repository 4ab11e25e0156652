#pragma once

#include "engine/grid/TiledGrid3DAction.h"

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

} // namespace engine

#pragma once

#include "engine/grid/TiledGrid3DAction.h"

#include <vector>

namespace engine {

// The picture shattered into tiles once, at the start: each tile's corners moved at
// random within `range` points of rest (and in depth with `shatterZ`), where they stay
// for the whole effect.
class ShatteredTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static ShatteredTiles3D* create(float duration, Size gridSize, int range, bool shatterZ);

    ShatteredTiles3D* clone() const override;
    void update(float t) override;

protected:
    ShatteredTiles3D(float duration, Size gridSize, int range, bool shatterZ);
    void gridStarted() override;

private:
    int m_range;
    bool m_shatterZ;
    std::vector<Quad3> m_shattered;
};

} // namespace engine

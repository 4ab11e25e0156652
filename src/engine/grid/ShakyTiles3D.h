#pragma once

#include "engine/core/Random.h"
#include "engine/grid/TiledGrid3DAction.h"

namespace engine {

// The picture cut into tiles whose corners jump to new random places within `range`
// points of rest on every step (and in depth with `shakeZ`).
class ShakyTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static ShakyTiles3D* create(float duration, Size gridSize, int range, bool shakeZ);

    ShakyTiles3D* clone() const override;
    void update(float t) override;

protected:
    ShakyTiles3D(float duration, Size gridSize, int range, bool shakeZ);
    void gridStarted() override;

private:
    int m_range;
    bool m_shakeZ;
    Random m_random;
};

} // namespace engine

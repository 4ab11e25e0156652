#pragma once

#include "engine/grid/TiledGrid3DAction.h"

namespace engine {

// The picture's tiles jump towards the viewer and back like a chessboard: the black
// squares come up while the white ones sink, by up to `amplitude` points, `jumps` times
// over the effect, flat again at its end.
class JumpTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static JumpTiles3D* create(float duration, Size gridSize, unsigned jumps, float amplitude);

    JumpTiles3D* clone() const override;
    void update(float t) override;

protected:
    JumpTiles3D(float duration, Size gridSize, unsigned jumps, float amplitude);

private:
    unsigned m_jumps;
    float m_amplitude;
};

} // namespace engine

#pragma once

#include "engine/grid/TiledGrid3DAction.h"

namespace engine {

// The picture's tiles rise towards the viewer and sink away in waves running diagonally
// across it, each tile as a whole, by up to `amplitude` points, `waves` times over the
// effect.
class WavesTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static WavesTiles3D* create(float duration, Size gridSize, unsigned waves, float amplitude);

    WavesTiles3D* clone() const override;
    void update(float t) override;

protected:
    WavesTiles3D(float duration, Size gridSize, unsigned waves, float amplitude);

private:
    unsigned m_waves;
    float m_amplitude;
};

} // namespace engine

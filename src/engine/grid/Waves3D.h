#pragma once

#include "engine/grid/Grid3DAction.h"

namespace engine {

// Waves run diagonally across the picture, lifting it towards the viewer and away by up
// to `amplitude` points, `waves` times over the effect.
class Waves3D : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Waves3D* create(float duration, Size gridSize, unsigned waves, float amplitude);

    Waves3D* clone() const override;
    void update(float t) override;

protected:
    Waves3D(float duration, Size gridSize, unsigned waves, float amplitude);

private:
    unsigned m_waves;
    float m_amplitude;
};

} // namespace engine

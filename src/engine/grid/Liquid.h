#pragma once

#include "engine/grid/Grid3DAction.h"

namespace engine {

// The picture wobbles in its own plane like something seen through moving water: inner
// corners sway by up to `amplitude` points, `waves` times over the effect; the edges stay.
class Liquid : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Liquid* create(float duration, Size gridSize, unsigned waves, float amplitude);

    Liquid* clone() const override;
    void update(float t) override;

protected:
    Liquid(float duration, Size gridSize, unsigned waves, float amplitude);

private:
    unsigned m_waves;
    float m_amplitude;
};

} // namespace engine

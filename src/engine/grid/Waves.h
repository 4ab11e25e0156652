#pragma once

#include "engine/grid/Grid3DAction.h"

namespace engine {

// Waves in the picture's plane: with `vertical` its columns sway sideways (the sway
// changing up the picture), with `horizontal` its rows sway up and down (changing along
// it), by up to `amplitude` points, `waves` times over the effect.
class Waves : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Waves* create(float duration, Size gridSize, unsigned waves, float amplitude,
                         bool horizontal, bool vertical);

    Waves* clone() const override;
    void update(float t) override;

protected:
    Waves(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
          bool vertical);

private:
    unsigned m_waves;
    float m_amplitude;
    bool m_horizontal;
    bool m_vertical;
};

} // namespace engine

/*
 * Shifts mesh vertices within the picture's plane by sines of one shared phase, starting from the
 * original positions on each update.
 */
#include "engine/grid/Waves.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

Waves* Waves::create(float duration, Size gridSize, unsigned waves, float amplitude,
                     bool horizontal, bool vertical) {
    auto* action = new Waves(duration, gridSize, waves, amplitude, horizontal, vertical);
    action->autorelease();
    return action;
}

Waves::Waves(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
             bool vertical)
    : Grid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude),
      m_horizontal(horizontal), m_vertical(vertical) {}

Waves* Waves::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude, m_horizontal, m_vertical);
}

void Waves::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    // Inclusive, because n columns of cells have n + 1 lines of vertices.
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            Vec3 v = o;
            if (m_vertical) {
                // At 0.01 radians per point, one full wave spans about 628 points.
                v.x += std::sin(phase + o.y * 0.01f) * m_amplitude;
            }
            if (m_horizontal) {
                // Reads the original x, since v.x may have been shifted just above; this keeps the
                // two sways independent.
                v.y += std::sin(phase + o.x * 0.01f) * m_amplitude;
            }
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

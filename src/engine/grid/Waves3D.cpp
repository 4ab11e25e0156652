/*
 * Moves mesh vertices in z only, by a sine of the phase and the original position.
 */
#include "engine/grid/Waves3D.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

Waves3D* Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    auto* action = new Waves3D(duration, gridSize, waves, amplitude);
    action->autorelease();
    return action;
}

Waves3D::Waves3D(float duration, Size gridSize, unsigned waves, float amplitude)
    : Grid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude) {}

Waves3D* Waves3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude);
}

void Waves3D::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            Vec3 v = originalVertex(i, j);
            // Vertices with the same x + y get the same height, which makes the crests diagonal.
            // Going from (0, 0) to (100, 0) advances the sine by 1 radian.
            v.z += std::sin(phase + (v.x + v.y) * 0.01f) * m_amplitude;
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

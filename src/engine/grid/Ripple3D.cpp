/*
 * Lifts and sinks corners inside a disc by a sine of time and distance from its centre. Only z
 * changes, and it is worked out from rest on each update.
 */
#include "engine/grid/Ripple3D.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

Ripple3D* Ripple3D::create(float duration, Size gridSize, const Vec2& position, float radius,
                           unsigned waves, float amplitude) {
    auto* action = new Ripple3D(duration, gridSize, position, radius, waves, amplitude);
    action->autorelease();
    return action;
}

Ripple3D::Ripple3D(float duration, Size gridSize, const Vec2& position, float radius,
                   unsigned waves, float amplitude)
    : Grid3DAction(duration, gridSize), m_position(position), m_radius(radius), m_waves(waves),
      m_amplitude(amplitude) {}

Ripple3D* Ripple3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_position, m_radius, m_waves, m_amplitude);
}

void Ripple3D::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            Vec3 v = originalVertex(i, j);
            const float r = Vec2(v.x, v.y).distance(m_position);
            // A distance is never negative, so a radius of 0 or less moves nothing and never
            // reaches the division.
            if (r < m_radius) {
                const float fall = (m_radius - r) / m_radius;
                // Halfway to the rim fall is 0.5, which cuts the height to a quarter; at the rim
                // it reaches 0, so the disc meets the still part without a step.
                v.z += std::sin(phase + r * 0.1f) * m_amplitude * fall * fall;
            }
            // Corners outside are written too, which brings them back to rest on a grid taken over
            // from another effect.
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

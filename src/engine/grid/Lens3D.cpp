/*
 * Bends the mesh into a lens that stands still. Each update works out every corner from its rest
 * position and ignores progress, so repeated calls give the same shape and nothing builds up.
 */
#include "engine/grid/Lens3D.h"

#include <cmath>

namespace engine {

Lens3D* Lens3D::create(float duration, Size gridSize, const Vec2& position, float radius) {
    auto* action = new Lens3D(duration, gridSize, position, radius);
    action->autorelease();
    return action;
}

Lens3D::Lens3D(float duration, Size gridSize, const Vec2& position, float radius)
    : Grid3DAction(duration, gridSize), m_position(position), m_radius(radius) {}

Lens3D* Lens3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_position, m_radius);
}

void Lens3D::update(float /*t*/) {
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            const float dx = o.x - m_position.x, dy = o.y - m_position.y;
            const float r = std::sqrt(dx * dx + dy * dy);
            Vec3 v = o;
            // The test against 0 avoids a division by zero at the centre, and a radius of 0 or
            // less lets no corner in.
            if (r > 0.f && r < m_radius) {
                // Distances inside the lens grow towards its rim, which stays where it is.
                const float k = std::pow(r / m_radius, kLensEffect) * m_radius / r;
                // With a radius of 100, a corner 50 from the centre gets k = 0.5^0.7 * 100 / 50,
                // about 1.23, and lands about 62 away.
                v.x = m_position.x + dx * k;
                v.y = m_position.y + dy * k;
            }
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

/*
 * Moves mesh corners for three effects centred on a point: ring-shaped height waves, a fixed
 * magnification and a twist within the plane. Each update computes every corner from
 * originalVertex, not from the previous frame, so the result depends only on the parameters and,
 * where used, on t. The loops include the last column and row index because n cells have n + 1
 * corners along a side.
 */
#include "engine/grid/Ripples.h"

#include "engine/grid/GridMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ripple3D* Ripple3D::create(float duration, Size gridSize, const Vec2& position, float radius,
                           unsigned waves, float amplitude) {
    return autoreleased(new Ripple3D(duration, gridSize, position, radius, waves, amplitude));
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
            // Since r is never negative, passing this test means the radius is above zero, which
            // makes the division below valid.
            if (r < m_radius) {
                // Squared below, this fades the height smoothly to nothing at the rim: halfway
                // out, a quarter of the amplitude is left.
                const float fall = (m_radius - r) / m_radius;
                v.z += std::sin(phase + r * 0.1f) * m_amplitude * fall * fall;
            }
            // Corners outside the disc are written too, which clears whatever an earlier effect
            // left in a reused grid.
            setVertex(i, j, v);
        }
    }
}

Lens3D* Lens3D::create(float duration, Size gridSize, const Vec2& position, float radius) {
    return autoreleased(new Lens3D(duration, gridSize, position, radius));
}

Lens3D::Lens3D(float duration, Size gridSize, const Vec2& position, float radius)
    : Grid3DAction(duration, gridSize), m_position(position), m_radius(radius) {}

Lens3D* Lens3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_position, m_radius);
}

// Progress is ignored, so each step writes the same shape.
void Lens3D::update(float /*t*/) {
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            const float dx = o.x - m_position.x, dy = o.y - m_position.y;
            const float r = std::sqrt(dx * dx + dy * dy);
            Vec3 v = o;
            // The centre itself is skipped because k divides by r, and its offset is zero anyway.
            // For a radius of 100, a corner at 50 moves out to about 61.6, as 0.5 to the power 0.7
            // is about 0.616.
            if (r > 0.f && r < m_radius) {
                // Distances inside the lens grow towards its rim, which stays where it is.
                const float k = std::pow(r / m_radius, kLensEffect) * m_radius / r;
                v.x = m_position.x + dx * k;
                v.y = m_position.y + dy * k;
            }
            setVertex(i, j, v);
        }
    }
}

Twirl* Twirl::create(float duration, Size gridSize, const Vec2& position, unsigned twirls,
                     float amplitude) {
    return autoreleased(new Twirl(duration, gridSize, position, twirls, amplitude));
}

Twirl::Twirl(float duration, Size gridSize, const Vec2& position, unsigned twirls, float amplitude)
    : Grid3DAction(duration, gridSize), m_position(position), m_twirls(twirls),
      m_amplitude(amplitude) {}

Twirl* Twirl::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_position, m_twirls, m_amplitude);
}

void Twirl::update(float t) {
    const Rect& area = mesh().area();
    float reach = 0.f;
    for (const Vec2 corner : {area.origin, Vec2(area.maxX(), area.minY()),
                              Vec2(area.minX(), area.maxY()), Vec2(area.maxX(), area.maxY())}) {
        // The point of a rectangle farthest from any position is one of its corners, so near stays
        // within 0 to 1 even when the position lies outside the area.
        reach = std::max(reach, corner.distance(m_position));
    }
    // This happens when the area has shrunk to the position itself; leaving here avoids dividing
    // by zero.
    if (reach <= 0.f) {
        return;
    }
    // Half a wave per twirl: the twist builds up and lets go, the next one the other way,
    // untwisted at both ends.
    const float swing = std::sin(GridMath::kPi * static_cast<float>(m_twirls) * t) * m_amplitude;
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            const float dx = o.x - m_position.x, dy = o.y - m_position.y;
            const float near = 1.f - std::sqrt(dx * dx + dy * dy) / reach;
            // Squaring concentrates the twist around the centre: halfway to the farthest corner,
            // the angle is a quarter of swing.
            const float a = swing * near * near;
            const float c = std::cos(a), s = std::sin(a);
            // A plain rotation of the offset by a, so each corner keeps its distance from the
            // position.
            setVertex(i, j, {m_position.x + dx * c - dy * s, m_position.y + dx * s + dy * c, o.z});
        }
    }
}

} // namespace engine

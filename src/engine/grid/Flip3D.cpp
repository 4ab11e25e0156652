/*
 * Turns a mesh in depth about a line through the centre of its area. Each update interpolates
 * angle and scale, then computes every vertex afresh from its rest position, so no error builds up
 * between frames. The two flips only fix the axis, the cells and a turn from 0 to 180 degrees,
 * which is why their clones need just the duration.
 */
#include "engine/grid/Flip3D.h"

#include <cmath>

namespace engine {

Flip3D* Flip3D::create(float duration, Size gridSize, const Turn& turn) {
    return autoreleased(new Flip3D(duration, gridSize, turn));
}

Flip3D::Flip3D(float duration, Size gridSize, const Turn& turn)
    : Grid3DAction(duration, gridSize), m_turn(turn) {
    const float length = m_turn.axis.length();
    // The rotation in update() needs a unit axis; one of zero length falls back to the vertical
    // instead of dividing by zero.
    m_turn.axis = length > 0.f ? m_turn.axis * (1.f / length) : Vec2(0.f, 1.f);
}

Flip3D* Flip3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_turn);
}

void Flip3D::update(float t) {
    const float degrees = m_turn.fromDegrees + (m_turn.toDegrees - m_turn.fromDegrees) * t;
    const float scale = m_turn.fromScale + (m_turn.toScale - m_turn.fromScale) * t;
    const float radians = degreesToRadians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    const float ax = m_turn.axis.x, ay = m_turn.axis.y;
    const Rect& area = mesh().area();
    const float cx = area.midX(), cy = area.midY();
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            const float x = o.x - cx, y = o.y - cy;
            // A turn about an axis in the plane: the part along the axis stays, the part
            // across it turns into depth.
            const float along = ax * x + ay * y;
            // With axis (0, 1) at 90 degrees, a point 10 right of and 5 above the centre has along
            // = 5 and ends at rx = 0, ry = 5, rz = -10.
            const float rx = x * c + ax * along * (1.f - c);
            const float ry = y * c + ay * along * (1.f - c);
            const float rz = (ax * y - ay * x) * s;
            setVertex(i, j, {cx + rx * scale, cy + ry * scale, rz * scale});
        }
    }
}

namespace {
// Narrow cells across the turn, so its perspective stays smooth.
constexpr Size kColumnCells{16.f, 1.f};
// About a horizontal axis depth changes only with y, so the cells are stacked in rows.
constexpr Size kRowCells{1.f, 16.f};
} // namespace

FlipX3D* FlipX3D::create(float duration) {
    return autoreleased(new FlipX3D(duration));
}

FlipX3D::FlipX3D(float duration) : Flip3D(duration, kColumnCells, Turn{{0.f, 1.f}, 0.f, 180.f}) {}

FlipX3D* FlipX3D::clone() const {
    return create(getDuration());
}

FlipY3D* FlipY3D::create(float duration) {
    return autoreleased(new FlipY3D(duration));
}

FlipY3D::FlipY3D(float duration) : Flip3D(duration, kRowCells, Turn{{1.f, 0.f}, 0.f, 180.f}) {}

FlipY3D* FlipY3D::clone() const {
    return create(getDuration());
}

} // namespace engine

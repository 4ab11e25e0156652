#include "engine/grid/PageTurn3D.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

namespace {
// The cylinder's radius, as a share of the page's diagonal.
constexpr float kRadius = 0.06f;
} // namespace

PageTurn3D* PageTurn3D::create(float duration, Size gridSize, Color4B backColor) {
    return autoreleased(new PageTurn3D(duration, gridSize, backColor));
}

PageTurn3D::PageTurn3D(float duration, Size gridSize, Color4B backColor)
    : Grid3DAction(duration, gridSize), m_backColor(backColor) {}

PageTurn3D* PageTurn3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_backColor);
}

void PageTurn3D::gridStarted() {
    mesh().setFlat(true);
    mesh().setBackFill(m_backColor);
}

void PageTurn3D::update(float t) {
    const Rect& area = mesh().area();
    const float diagonal = std::hypot(area.size.width, area.size.height);
    if (diagonal <= 0.f) {
        return;
    }
    // s measures how far a point lies from the bottom-right corner towards the top-left
    // one (0 to the diagonal, over the whole area).
    const Vec2 corner{area.maxX(), area.minY()};
    const Vec2 dir{-area.size.width / diagonal, area.size.height / diagonal};
    const float r = kRadius * diagonal;
    // The fold line: past the top-left corner by the cylinder's radius at the end, when
    // every rolled-over point lies beyond it.
    const float fold = t * (diagonal + r + 1.f);
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            const float s = (o.x - corner.x) * dir.x + (o.y - corner.y) * dir.y;
            const float past = fold - s;
            if (past <= 0.f) {
                setVertex(i, j, o);
                continue;
            }
            // Round the cylinder (up to half a turn), then flat on its top, face down.
            float moved = 0.f;
            float z = 0.f;
            const float angle = past / r;
            if (angle <= GridMath::kPi) {
                moved = fold - r * std::sin(angle);
                z = r * (1.f - std::cos(angle));
            } else {
                moved = fold + (past - GridMath::kPi * r);
                z = 2.f * r;
            }
            const float shift = moved - s;
            setVertex(i, j, {o.x + dir.x * shift, o.y + dir.y * shift, z});
        }
    }
}

} // namespace engine

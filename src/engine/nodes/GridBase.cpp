#include "engine/nodes/GridBase.h"

#include "engine/core/DesignView.h"
#include "engine/core/EngineContext.h"
#include "engine/display/DrawContext.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

namespace {
// The eye sits where a 60-degree field of view spans the window's height.
constexpr float kEyePerHeight = 0.8660254f;
// Points never come closer to the eye than this share of its distance: nearer ones would
// be blown up without bound (and behind the eye, mirrored).
constexpr float kNearest = 0.9f;
} // namespace

GridBase::GridBase(int columns, int rows, const Rect& area)
    : m_columns(std::clamp(columns, 1, kMaxSide)), m_rows(std::clamp(rows, 1, kMaxSide)),
      m_area(area) {
    float height = area.size.height;
    if (EngineContext::hasCurrent()) {
        height = EngineContext::current().designView().getWinSize().height;
    }
    m_eye = std::max(height, 1.f) * kEyePerHeight;
}

Size GridBase::cellSize() const {
    return {m_area.size.width / static_cast<float>(m_columns),
            m_area.size.height / static_cast<float>(m_rows)};
}

Vec2 GridBase::project(const Vec3& p) const {
    if (m_flat || p.z == 0.f) {
        return {p.x, p.y};
    }
    const float z = std::min(p.z, m_eye * kNearest);
    const float k = m_eye / (m_eye - z);
    const float cx = m_area.midX(), cy = m_area.midY();
    return {cx + (p.x - cx) * k, cy + (p.y - cy) * k};
}

void GridBase::draw(DrawContext& context, Node* node, const AffineTransform& parentToSurface) {
    const AffineTransform nodeToSurface = parentToSurface * node->nodeToParentTransform();
    // A scene has nothing below it but the cleared frame, so its picture is taken over
    // that (opaque black); anything else over transparency, to be blended where it lands.
    const Color4B clear = node->getParent() ? Color4B{0, 0, 0, 0} : Color4B{0, 0, 0, 255};
    const int picture = context.capture(node, m_area, nodeToSurface, clear);
    if (picture == DrawContext::kNoPicture) {
        return;
    }
    drawPicture(context, picture, nodeToSurface);
}

} // namespace engine

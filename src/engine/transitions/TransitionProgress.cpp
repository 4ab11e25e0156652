/*
 * Uncovers the incoming scene through a region that follows the progress. The rectangular shapes
 * draw one scene whole and the other inside a clip rectangle, so every pushClip needs its popClip
 * before drawAt returns. The radial shapes don't fit a rectangle: sweep() works out the region as
 * a fan of window points, and drawRadial() lays the incoming scene's picture on it as triangles.
 */
#include "engine/transitions/TransitionProgress.h"

#include "engine/display/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717959f;
} // namespace

TransitionProgress* TransitionProgress::create(float duration, Scene* inScene, Shape shape) {
    return canStart(inScene) ? autoreleased(new TransitionProgress(duration, inScene, shape))
                             : nullptr;
}

const char* TransitionProgress::typeName() const {
    switch (m_shape) {
    case Shape::BottomLeft:
        return "TransitionProgress";
    case Shape::Horizontal:
        return "TransitionProgressHorizontal";
    case Shape::Vertical:
        return "TransitionProgressVertical";
    case Shape::InOut:
        return "TransitionProgressInOut";
    case Shape::OutIn:
        return "TransitionProgressOutIn";
    case Shape::RadialCW:
        return "TransitionProgressRadialCW";
    case Shape::RadialCCW:
        return "TransitionProgressRadialCCW";
    }
    return "TransitionProgress";
}

// Adds each corner the hand has passed, since a straight line between two edge points would cut it
// off. For a 100 by 100 rect at the origin, clockwise with p = 0.25, the fan is centre (50, 50),
// top (50, 100), corner (100, 100), right (100, 50).
std::vector<Vec2> TransitionProgress::sweep(const Rect& rect, float p, bool clockwise) {
    std::vector<Vec2> fan;
    const float turn = std::clamp(p, 0.f, 1.f) * kTwoPi;
    if (turn <= 0.f || rect.size.width <= 0.f || rect.size.height <= 0.f) {
        return fan;
    }
    const Vec2 centre{rect.midX(), rect.midY()};
    const float hw = rect.size.width / 2.f, hh = rect.size.height / 2.f;
    // Angles run from twelve o'clock in the sweep's direction.
    const float side = clockwise ? 1.f : -1.f;
    const auto edgeAt = [&](float angle) {
        const float dx = std::sin(angle) * side, dy = std::cos(angle);
        // The ray ends at whichever side it meets first. One parallel to a pair of sides never
        // meets them, so infinity leaves the choice to the other pair.
        const float tx = dx != 0.f ? hw / std::fabs(dx) : INFINITY;
        const float ty = dy != 0.f ? hh / std::fabs(dy) : INFINITY;
        const float t = std::min(tx, ty);
        return Vec2(centre.x + dx * t, centre.y + dy * t);
    };
    // Angle from twelve o'clock to the first corner. The others follow by symmetry in ascending
    // order, which keeps the fan in sweep order both ways round.
    const float corner = std::atan2(hw, hh);
    const float corners[4] = {corner, kTwoPi / 2.f - corner, kTwoPi / 2.f + corner,
                              kTwoPi - corner};
    fan.push_back(centre);
    fan.push_back(edgeAt(0.f));
    for (const float at : corners) {
        if (at < turn) {
            fan.push_back(edgeAt(at));
        }
    }
    fan.push_back(edgeAt(turn));
    return fan;
}

void TransitionProgress::drawRadial(DrawContext& context, const AffineTransform& windowToSurface,
                                    float p) const {
    Scene* in = getInScene();
    const std::vector<Vec2> fan = sweep(windowRect(), p, m_shape == Shape::RadialCW);
    if (fan.size() < 3) {
        return;
    }
    const int picture = captureScene(context, in, windowToSurface * in->nodeToParentTransform());
    if (picture == DrawContext::kNoPicture) {
        return;
    }
    const AffineTransform windowToIn = in->parentToNodeTransform();
    std::vector<MeshVertex> mesh;
    mesh.reserve(fan.size());
    // Each point is given twice, on the surface and in the scene's own points, so the picture
    // stays in place while the fan opens over it.
    for (const Vec2& point : fan) {
        mesh.push_back({windowToSurface.apply(point), windowToIn.apply(point), Color4B{}});
    }
    std::vector<int> indices;
    // Triangles share the centre, point 0: a fan of four points gives 0 1 2 and 0 2 3.
    for (int k = 1; k + 1 < static_cast<int>(fan.size()); ++k) {
        indices.insert(indices.end(), {0, k, k + 1});
    }
    context.drawTriangles(picture, mesh, indices);
}

void TransitionProgress::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                float p) {
    const Rect win = windowRect();
    const float w = win.size.width, h = win.size.height;
    if (m_shape == Shape::RadialCW || m_shape == Shape::RadialCCW) {
        drawScene(context, getOutScene(), windowToSurface);
        drawRadial(context, windowToSurface, p);
        return;
    }
    if (m_shape == Shape::OutIn) {
        drawScene(context, getInScene(), windowToSurface);
        // Share of each side still covered: at p = 0.25 the rectangle is 75% of the window's width
        // and height, inset 12.5% on every side, so it stays centred.
        const float left = 1.f - p;
        context.pushClip(windowToSurface.apply(
            Rect(w * (1.f - left) / 2.f, h * (1.f - left) / 2.f, w * left, h * left)));
        drawScene(context, getOutScene(), windowToSurface);
        context.popClip();
        return;
    }
    Rect shown;
    switch (m_shape) {
    case Shape::BottomLeft:
        shown = {0.f, 0.f, w * p, h * p};
        break;
    case Shape::Horizontal:
        shown = {0.f, 0.f, w * p, h};
        break;
    case Shape::Vertical:
        shown = {0.f, 0.f, w, h * p};
        break;
    default: // InOut
        shown = {w * (1.f - p) / 2.f, h * (1.f - p) / 2.f, w * p, h * p};
        break;
    }
    drawScene(context, getOutScene(), windowToSurface);
    context.pushClip(windowToSurface.apply(shown));
    drawScene(context, getInScene(), windowToSurface);
    context.popClip();
}

} // namespace engine

/*
 * Splits a flip into two grid effects, one for each scene, and switches between them at p = 0.5.
 * progressed moves the effect of the scene on show, and drawAt then draws that scene through the
 * grid set on it.
 */
#include "engine/transitions/TransitionFlip.h"

#include "engine/grid/Flip3D.h"

namespace engine {

namespace {

Flip3D* half(TransitionFlip::Axis axis, bool zoom, bool incoming, float duration) {
    Flip3D::Turn turn;
    Size cells{16.f, 1.f}; // narrow across the turn, so the perspective stays smooth
    switch (axis) {
    case TransitionFlip::Axis::X:
        turn.axis = {0.f, 1.f};
        break;
    case TransitionFlip::Axis::Y:
        turn.axis = {1.f, 0.f};
        cells = {1.f, 16.f};
        break;
    case TransitionFlip::Axis::Angular:
        turn.axis = {1.f, 1.f};
        cells = {12.f, 16.f};
        break;
    }
    // The outgoing half ends at this scale and the incoming one starts from it, so the size does
    // not jump at the switch. Without zoom it stays 1 throughout.
    const float small = zoom ? 0.5f : 1.f;
    if (incoming) {
        // Starts edge-on at -90 degrees, where the outgoing half ends edge-on at 90, which hides
        // the change of scene.
        turn.fromDegrees = -90.f;
        turn.toDegrees = 0.f;
        turn.fromScale = small;
        turn.toScale = 1.f;
    } else {
        turn.fromDegrees = 0.f;
        turn.toDegrees = 90.f;
        turn.fromScale = 1.f;
        turn.toScale = small;
    }
    return Flip3D::create(duration / 2.f, cells, turn);
}

} // namespace

TransitionFlip* TransitionFlip::create(float duration, Scene* inScene, Axis axis, bool zoom) {
    return canStart(inScene) ? autoreleased(new TransitionFlip(duration, inScene, axis, zoom))
                             : nullptr;
}

TransitionFlip::TransitionFlip(float duration, Scene* inScene, Axis axis, bool zoom)
    : TransitionScene(duration, inScene), m_axis(axis), m_zoom(zoom),
      m_out(half(axis, zoom, false, duration)), m_in(half(axis, zoom, true, duration)) {}

const char* TransitionFlip::typeName() const {
    switch (m_axis) {
    case Axis::X:
        return m_zoom ? "TransitionZoomFlipX" : "TransitionFlipX";
    case Axis::Y:
        return m_zoom ? "TransitionZoomFlipY" : "TransitionFlipY";
    case Axis::Angular:
        return m_zoom ? "TransitionZoomFlipAngular" : "TransitionFlipAngular";
    }
    return "TransitionFlip";
}

void TransitionFlip::stopEffects() {
    m_out.stop();
    m_in.stop();
}

void TransitionFlip::progressed(float p) {
    // Each half is stretched to a full 0 to 1 run: p = 0.25 gives the outgoing effect 0.5, and p =
    // 0.75 gives the incoming one 0.5.
    if (p < 0.5f) {
        m_out.show(getOutScene(), p * 2.f);
    } else {
        // Repeated on each later step, which does nothing once the effect has let go of its scene.
        m_out.stop();
        m_in.show(getInScene(), p * 2.f - 1.f);
    }
}

void TransitionFlip::drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) {
    // The switch point must match the one in progressed, or a scene would be drawn without its
    // effect.
    drawScene(context, p < 0.5f ? getOutScene() : getInScene(), windowToSurface);
}

} // namespace engine

/*
 * Runs one strip effect per half of the transition, first on the outgoing scene, then on the
 * incoming one. Each clock step sets the effect in progressed, and drawAt then draws the scene
 * that carries it.
 */
#include "engine/transitions/TransitionSplit.h"

#include "engine/grid/SplitCols.h"
#include "engine/grid/SplitRows.h"

namespace engine {

namespace {

constexpr unsigned kStrips = 3;

GridAction* split(TransitionSplit::Strips strips, float duration) {
    if (strips == TransitionSplit::Strips::Columns) {
        return SplitCols::create(duration, kStrips);
    }
    return SplitRows::create(duration, kStrips);
}

} // namespace

TransitionSplit* TransitionSplit::create(float duration, Scene* inScene, Strips strips) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionSplit(duration, inScene, strips);
    transition->autorelease();
    return transition;
}

// These m_out and m_in are the effects; they hide the base's private scene pointers of the same
// names, so the scenes are reached through getOutScene and getInScene.
TransitionSplit::TransitionSplit(float duration, Scene* inScene, Strips strips)
    : TransitionScene(duration, inScene), m_strips(strips), m_out(split(strips, duration / 2.f)),
      m_in(split(strips, duration / 2.f)) {}

const char* TransitionSplit::typeName() const {
    return m_strips == Strips::Columns ? "TransitionSplitCols" : "TransitionSplitRows";
}

void TransitionSplit::stopEffects() {
    m_out.stop();
    m_in.stop();
}

void TransitionSplit::progressed(float p) {
    if (p < 0.5f) {
        m_out.show(getOutScene(), p * 2.f);
    } else {
        // Reached on every step of the second half, not just the first one. The incoming effect
        // runs backwards: p = 0.5 gives 1, p = 0.75 gives 0.5 and p = 1 gives 0.
        m_out.stop();
        // The strips come back the way they left.
        m_in.show(getInScene(), 2.f - p * 2.f);
    }
}

void TransitionSplit::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                             float p) {
    // The same test as in progressed, so the scene drawn is the one whose effect was just set.
    drawScene(context, p < 0.5f ? getOutScene() : getInScene(), windowToSurface);
}

} // namespace engine

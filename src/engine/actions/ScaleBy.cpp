/*
 * Blends each axis from the scale read in startWithTarget to that scale times its factor. Updates
 * work from the captured start rather than the current scale, so the factor is not compounded from
 * frame to frame.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy(duration, factorX, factorY);
    action->autorelease();
    return action;
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(duration), m_factorX(factorX), m_factorY(factorY) {}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), m_factorX, m_factorY);
}

ScaleBy* ScaleBy::reverse() const {
    // An infinite scale would poison every transform and bounding box below the node.
    const auto inverse = [](float f) { return f != 0.f ? 1.f / f : 1.f; };
    // Factors 2 and 4 become 0.5 and 0.25, which undo the original when run after it.
    return create(getDuration(), inverse(m_factorX), inverse(m_factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleBy::update(float t) {
    // From a scale of 2 with factor 3, the axis ends at 6.
    getTarget()->setScaleX(lerp(m_startX, m_startX * m_factorX, t));
    getTarget()->setScaleY(lerp(m_startY, m_startY * m_factorY, t));
}

} // namespace engine

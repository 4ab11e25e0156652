/*
 * Blends each axis separately from the scale read in startWithTarget to its fixed end value. Both
 * axes are written on every update, even one already at its goal, so scale changes made by others
 * in between are overwritten.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), m_endX(scaleX), m_endY(scaleY) {}

ScaleTo* ScaleTo::clone() const {
    // Copies the goals only; the clone reads its own start values when it starts.
    return create(getDuration(), m_endX, m_endY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    getTarget()->setScaleX(lerp(m_startX, m_endX, t));
    getTarget()->setScaleY(lerp(m_startY, m_endY, t));
}

} // namespace engine

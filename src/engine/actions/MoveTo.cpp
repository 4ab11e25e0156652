/*
 * Sets the position to a blend between the point captured in startWithTarget and the fixed goal,
 * so each update overwrites whatever else moved the target since the last one.
 */
#include "engine/actions/MoveTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

MoveTo::MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_end(position) {}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), m_end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    getTarget()->setPosition(lerp(m_start, m_end, t));
}

} // namespace engine

/*
 * Blends the rotation from the angle read in startWithTarget to that angle plus a fixed offset.
 * Each update works from the captured start, so rotation set by others in between is overwritten.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float angle) {
    auto* action = new RotateBy(duration, angle);
    action->autorelease();
    return action;
}

RotateBy::RotateBy(float duration, float angle) : ActionInterval(duration), m_angle(angle) {}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), m_angle);
}

RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -m_angle);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    // From 350 with an angle of 20, t = 1 sets 370.
    getTarget()->setRotation(lerp(m_start, m_start + m_angle, t));
}

} // namespace engine

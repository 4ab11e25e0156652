#include "engine/actions/RotateTo.h"

#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo(duration, angle);
    action->autorelease();
    return action;
}

RotateTo::RotateTo(float duration, float angle) : ActionInterval(duration), m_goal(angle) {}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), m_goal);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.f);
    float delta = std::fmod(m_goal - m_start, 360.f);
    if (delta > 180.f) {
        delta -= 360.f;
    } else if (delta <= -180.f) {
        delta += 360.f;
    }
    m_delta = delta;
}

void RotateTo::update(float t) {
    // start + delta is the goal only up to a multiple of 360; callers reading the angle
    // back expect the value they asked for.
    getTarget()->setRotation(t == 1.f ? m_goal : m_start + m_delta * t);
}

} // namespace engine

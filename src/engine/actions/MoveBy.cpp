#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), m_delta);
}

MoveBy* MoveBy::reverse() const {
    return create(getDuration(), -m_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_end = m_start + m_delta;
    m_previous = m_start;
}

void MoveBy::update(float t) {
    Node* target = getTarget();
    // Carry along whatever else moved the target since the last update; untouched, the
    // path stays the exact blend from start to end.
    const Vec2 moved = target->getPosition() - m_previous;
    if (moved != Vec2()) {
        m_start += moved;
        m_end += moved;
    }
    m_previous = lerp(m_start, m_end, t);
    target->setPosition(m_previous);
}

} // namespace engine

#include "engine/actions/JumpTo.h"

#include "engine/nodes/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo(duration, position, height, jumps);
    action->autorelease();
    return action;
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, Vec2(), height, jumps), m_position(position) {
    m_followsOtherMoves = false;
}

JumpTo* JumpTo::clone() const {
    return create(getDuration(), m_position, m_height, m_jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_position - m_start;
    // Set the end itself rather than start + delta, so the landing is the exact point.
    m_end = m_position;
}

} // namespace engine

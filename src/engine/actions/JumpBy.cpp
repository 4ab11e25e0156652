/*
 * Blends the target along a straight line and adds a parabolic offset to y. startWithTarget fixes
 * both ends of the line; each update shifts them by any outside movement, writes the new position
 * and remembers it for the next comparison.
 */
#include "engine/actions/JumpBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}

JumpBy* JumpBy::clone() const {
    return create(getDuration(), m_delta, m_height, m_jumps);
}

JumpBy* JumpBy::reverse() const {
    return create(getDuration(), -m_delta, m_height, m_jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_end = m_start + m_delta;
    m_previous = m_start;
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    // Carry along whatever else moved the target since the last update.
    const Vec2 moved = target->getPosition() - m_previous;
    if (m_followsOtherMoves && moved != Vec2()) {
        m_start += moved;
        m_end += moved;
    }
    Vec2 p = lerp(m_start, m_end, t);
    if (m_jumps > 0 && t < 1.f) {
        // Position within the current hop, 0..1; the hop is the parabola 4h f (1 - f).
        const float hops = t * static_cast<float>(m_jumps);
        // With 2 jumps, t = 0.75 gives hops 1.5 and f 0.5: the top of the second hop, where the
        // full height is added.
        const float f = hops - std::floor(hops);
        p.y += 4.f * m_height * f * (1.f - f);
    }
    // Stored with the hop included, or the hop itself would count as outside movement next time.
    m_previous = p;
    target->setPosition(p);
}

} // namespace engine

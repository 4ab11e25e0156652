/*
 * Blends a node's opacity between two bytes, where the first is either fixed at creation or read
 * from the node at start.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo(duration, std::nullopt, opacity);
    action->autorelease();
    return action;
}

FadeTo* FadeTo::create(float duration, std::uint8_t from, std::uint8_t to) {
    auto* action = new FadeTo(duration, from, to);
    action->autorelease();
    return action;
}

FadeTo::FadeTo(float duration, std::optional<std::uint8_t> from, std::uint8_t to)
    : ActionInterval(duration), m_from(from), m_end(to) {}

// Copies m_from, not the sampled m_start, so a clone without a fixed start reads the opacity of
// its own target.
FadeTo* FadeTo::clone() const {
    return m_from ? create(getDuration(), *m_from, m_end) : create(getDuration(), m_end);
}

FadeTo* FadeTo::reverse() const {
    return m_from ? create(getDuration(), m_end, *m_from) : nullptr;
}

// Must run before update(), which blends from m_start: a node at 200 fading to 100 is at 150
// halfway.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_from ? *m_from : target->getOpacity();
}

void FadeTo::update(float t) {
    getTarget()->setOpacity(lerpByte(m_start, m_end, t));
}

} // namespace engine

#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

FadeTo::FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), m_end);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    getTarget()->setOpacity(lerpByte(m_start, m_end, t));
}

} // namespace engine

/*
 * Fades a node's colour: startWithTarget records the colour it has at that moment, and update
 * blends from there to the stored end colour.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo(duration, color);
    action->autorelease();
    return action;
}

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), m_end(color) {}

TintTo* TintTo::clone() const {
    return create(getDuration(), m_end);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, not at creation, so a clone or a later run begins from whatever colour
    // the target has then.
    m_start = target->getColor();
}

void TintTo::update(float t) {
    getTarget()->setColor(lerp(m_start, m_end, t));
}

} // namespace engine

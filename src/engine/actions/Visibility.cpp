/*
 * Sets the target's visible flag to a fixed value whenever update runs, whatever the time passed;
 * clone keeps that value and reverse negates it.
 */
#include "engine/actions/Visibility.h"

#include "engine/nodes/Node.h"

namespace engine {

Visibility* Visibility::create(bool visible) {
    auto* action = new Visibility(visible);
    action->autorelease();
    return action;
}

Visibility* Visibility::clone() const {
    return create(m_visible);
}

Visibility* Visibility::reverse() const {
    return create(!m_visible);
}

void Visibility::update(float /*t*/) {
    getTarget()->setVisible(m_visible);
}

} // namespace engine

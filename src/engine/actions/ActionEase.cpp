/*
 * Takes its duration from the inner action and passes start and stop on to it, since only the
 * wrapper is driven from outside.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::ActionEase(FiniteTimeAction* action)
    : ActionInterval(action->getDuration()), m_inner(action) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

} // namespace engine

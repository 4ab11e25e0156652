/*
 * Steps one inner action and, whenever it is done, stops it and starts it again on the same
 * target, feeding the unused time into the next run. m_innerStarted keeps stop from ending a run
 * that is not active and makes step do nothing outside a start and stop pair.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : m_inner(action) {}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
    m_innerStarted = true;
}

void RepeatForever::stop() {
    if (m_innerStarted) {
        m_inner->stop();
        m_innerStarted = false;
    }
    Action::stop();
}

float RepeatForever::step(float dt) {
    if (!m_innerStarted) {
        return 0.f;
    }
    // With a 0.1 s inner action, a first step of 0.25 s completes two runs and leaves about 0.05 s
    // for the third.
    for (;;) {
        const float left = m_inner->step(dt);
        if (!m_inner->isDone()) {
            return 0.f;
        }
        m_inner->stop();
        m_innerStarted = false;
        // A callback inside the run may have stopped this action.
        if (!getTarget()) {
            return 0.f;
        }
        m_inner->startWithTarget(getTarget());
        m_innerStarted = true;
        // A run that used no time would restart forever within this one step.
        if (left >= dt) {
            return 0.f;
        }
        // Strictly smaller than before, so the loop moves towards its end.
        dt = left;
    }
}

} // namespace engine

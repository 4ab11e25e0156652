/*
 * Drives one inner action through a fixed number of runs, either by time through step or by
 * progress through update. Both paths share m_count and close a run with endRun, which restarts
 * the inner action while runs remain. m_innerStarted records whether the inner action still needs
 * a stop.
 */
#include "engine/actions/Repeat.h"

#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // Checked before construction because the constructor reads the action's duration.
    if (!action) {
        return nullptr;
    }
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), m_inner(action),
      m_times(times) {}

Repeat* Repeat::clone() const {
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_count = 0;
    m_innerStarted = false;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerStarted = true;
    }
}

void Repeat::stop() {
    if (m_innerStarted) {
        m_inner->stop();
        m_innerStarted = false;
    }
    ActionInterval::stop();
}

// Ends the current run and, if more are due, starts the next from where this one ended.
void Repeat::endRun() {
    m_inner->stop();
    m_innerStarted = false;
    ++m_count;
    // The target is null when ending the run stopped this action; nothing may be restarted then.
    if (m_count < m_times && getTarget()) {
        m_inner->startWithTarget(getTarget());
        m_innerStarted = true;
    }
}

float Repeat::step(float dt) {
    if (m_done) {
        return dt;
    }
    const float given = dt;
    // One step can span several runs: with a 0.5 s inner action, a first step of 1.2 s completes
    // two runs and hands 0.2 s to the third.
    while (m_count < m_times) {
        dt = m_inner->step(dt);
        if (!m_inner->isDone()) {
            m_elapsed += given;
            return 0.f;
        }
        endRun();
        // A callback inside the run may have stopped this action.
        if (!getTarget()) {
            return 0.f;
        }
    }
    m_done = true;
    m_elapsed = m_duration;
    return dt;
}

void Repeat::update(float t) {
    if (m_times == 0 || !getTarget()) {
        return;
    }
    const bool instant = m_inner->getDuration() <= 0.f;
    const float runs = t * static_cast<float>(m_times);
    unsigned run = runs <= 0.f ? 0u : static_cast<unsigned>(std::floor(runs));
    // Progress 1 belongs to the end of the last run, not to the start of one past it.
    if (t >= 1.f || run >= m_times) {
        run = m_times - 1;
    }
    // Completed runs are not reopened: if progress falls back into one, the current run is held at
    // its start.
    const bool holding = run < m_count;
    while (m_count < run) {
        // Instant runs fire through step so each fires once, however often progress is set.
        if (instant) {
            m_inner->step(0.f);
        } else {
            m_inner->update(1.f);
        }
        endRun();
        if (!getTarget()) {
            return;
        }
    }
    if (!m_innerStarted) {
        return;
    }
    if (instant) {
        m_inner->step(0.f);
        return;
    }
    // With 4 runs, t = 0.625 gives runs 2.5, so run 2 (the third) is updated to 0.5.
    float local = holding ? 0.f : runs - static_cast<float>(run);
    if (t == 1.f) {
        local = 1.f;
    }
    m_inner->update(local);
}

} // namespace engine

/*
 * Runs a list of parts in order, with m_current naming the active one. step passes leftover time
 * from part to part, while update maps overall progress to a part through the m_ends table. Both
 * start a part only when it is reached, through startCurrent, and leave it through finishCurrent,
 * so the index only moves forward until the next startWithTarget.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* action = new Sequence(actions);
    action->autorelease();
    return action;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            continue;
        }
        // m_actions and m_ends grow together, skipping nulls, so one index serves both.
        m_actions.emplace_back(a);
        total += a->getDuration();
        m_ends.push_back(total);
    }
    m_duration = total;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_actions.size());
    for (const auto& a : m_actions) {
        copies.push_back(a->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_actions.size());
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) {
            // create skips nulls, so passing this one on would silently drop the part.
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // After the last part m_current equals the part count and is no valid index.
    if (m_currentStarted && m_current < m_actions.size()) {
        m_actions[m_current]->stop();
    }
    m_currentStarted = false;
    ActionInterval::stop();
}

// Starting late lets a part read the target as the earlier parts left it.
void Sequence::startCurrent() {
    if (!m_currentStarted) {
        m_actions[m_current]->startWithTarget(getTarget());
        m_currentStarted = true;
    }
}

void Sequence::finishCurrent() {
    m_actions[m_current]->stop();
    m_currentStarted = false;
    ++m_current;
}

float Sequence::step(float dt) {
    if (m_done) {
        return dt;
    }
    const float given = dt;
    while (m_current < m_actions.size()) {
        startCurrent();
        FiniteTimeAction* part = m_actions[m_current].get();
        dt = part->step(dt);
        if (!part->isDone()) {
            // dt has shrunk by what earlier parts used, so the whole original step is added.
            m_elapsed += given;
            return 0.f;
        }
        finishCurrent();
        // A callback inside the part may have stopped this sequence; it must not go on.
        if (!getTarget()) {
            return 0.f;
        }
    }
    m_done = true;
    m_elapsed = m_duration;
    return dt;
}

void Sequence::update(float t) {
    if (m_actions.empty() || !getTarget()) {
        return;
    }
    const float time = t * m_duration;
    // The part that `time` falls in: the first that ends after it, else the last.
    const auto after = std::upper_bound(m_ends.begin(), m_ends.end(), time);
    // For durations 1 and 2 the ends are 1 and 3: time 1 already selects the second part, and time
    // 3 finds no later end and is clamped to it.
    std::size_t index = std::min<std::size_t>(after - m_ends.begin(), m_actions.size() - 1);
    if (t >= 1.f) {
        index = m_actions.size() - 1;
    }
    // Must be worked out before index is raised to m_current, after which it could not be true.
    const bool holding = index < m_current;
    index = std::max(index, m_current);

    // Parts that progress jumped over still get their final state, in order, before the next one
    // starts.
    while (m_current < index) {
        startCurrent();
        FiniteTimeAction* part = m_actions[m_current].get();
        // Instant parts fire through step so they fire once, however often progress is set.
        if (part->getDuration() > 0.f) {
            part->update(1.f);
        } else {
            part->step(0.f);
        }
        finishCurrent();
        if (!getTarget()) {
            return;
        }
    }

    startCurrent();
    FiniteTimeAction* part = m_actions[m_current].get();
    const float duration = part->getDuration();
    if (duration <= 0.f) {
        part->step(0.f);
        return;
    }
    const float begin = m_current > 0 ? m_ends[m_current - 1] : 0.f;
    // With durations 1 and 2, t = 0.5 is time 1.5, which puts the second part at 0.25.
    float local = holding ? 0.f : (time - begin) / duration;
    if (t == 1.f) {
        local = 1.f;
    }
    part->update(local);
}

} // namespace engine

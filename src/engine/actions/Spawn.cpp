/*
 * Runs all parts side by side on one target, lasting as long as the longest. m_finished marks the
 * parts that need no more steps, updates or stops; startWithTarget clears the marks, and
 * finishPart or stop sets them again. step hands every unfinished part the same dt, while update
 * converts overall progress into each part's own.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* action = new Spawn(actions);
    action->autorelease();
    return action;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            continue;
        }
        m_actions.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    m_duration = longest;
    // Marked finished until started, so a stop before any start leaves the parts alone.
    m_finished.assign(m_actions.size(), true);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(m_actions.size());
    for (const auto& a : m_actions) {
        copies.push_back(a->clone());
    }
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_actions.size());
    for (const auto& a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) {
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i]->startWithTarget(target);
        m_finished[i] = false;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) {
            m_actions[i]->stop();
            m_finished[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::finishPart(std::size_t i) {
    // Marked before stopping, so a stop of the whole spawn triggered from inside the part's stop
    // does not reach this part again.
    m_finished[i] = true;
    m_actions[i]->stop();
}

float Spawn::step(float dt) {
    if (m_done) {
        return dt;
    }
    // What the part that ends last leaves over; parts ending earlier left more.
    float rest = dt;
    // With no parts this stays true, so an empty spawn ends on its first step and returns all of
    // dt.
    bool allFinished = true;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) {
            continue;
        }
        FiniteTimeAction* part = m_actions[i].get();
        const float left = part->step(dt);
        if (!getTarget()) {
            // Stopped from inside the part's step (a callback); the parts are stopped.
            return 0.f;
        }
        if (part->isDone()) {
            finishPart(i);
            // For a step of 0.5 s, parts needing 0.1 and 0.3 s more leave 0.4 and 0.2; the spawn
            // returns 0.2.
            rest = std::min(rest, left);
        } else {
            allFinished = false;
        }
    }
    if (!allFinished) {
        m_elapsed += dt;
        return 0.f;
    }
    m_done = true;
    m_elapsed = m_duration;
    return rest;
}

void Spawn::update(float t) {
    if (!getTarget()) {
        return;
    }
    const float time = t * m_duration;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        // A finished part stays at its end even if progress later drops back below its duration.
        if (m_finished[i]) {
            continue;
        }
        FiniteTimeAction* part = m_actions[i].get();
        // With parts of 1 and 4 seconds, t = 0.125 is time 0.5: the short part gets 0.5 and the
        // long one 0.125. From t = 0.25 on the short part is complete.
        const float duration = part->getDuration();
        if (duration <= 0.f) {
            // Finishing it right after the step keeps later updates from firing it again.
            part->step(0.f);
            finishPart(i);
        } else if (duration >= m_duration) {
            // The longest part follows the progress as given, overshoot included.
            part->update(t);
        } else if (time >= duration) {
            part->update(1.f);
            finishPart(i);
        } else {
            part->update(time / duration);
        }
        // A part's callback may have stopped the spawn, so the target is checked before touching
        // the next part.
        if (!getTarget()) {
            return;
        }
    }
}

} // namespace engine

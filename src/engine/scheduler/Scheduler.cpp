/*
 * Keeps timers and per-frame updates in two lists and steps them after the actions. Removal marks
 * an entry, and compact() later erases it and releases its target; while m_updating is set this is
 * put off, so callbacks can add and remove entries during the loops. A generation number, stamped
 * at scheduling and compared in update(), holds back what was added during the current frame. Each
 * entry holds one retain on its target, given back in compact().
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/actions/ActionManager.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times summed up drift by a tiny amount; 150 frames of 1/60 s must reach 2.5 s.
constexpr double kTimeSlack = 1e-6;
} // namespace

// Going through unscheduleAll gives back the retain on every target still held.
Scheduler::~Scheduler() {
    unscheduleAll();
}

Scheduler::Timer* Scheduler::findTimer(Node* target, const std::string& key) const {
    for (const auto& t : m_timers) {
        if (!t->removed && t->target == target && t->key == key) {
            return t.get();
        }
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) {
        return;
    }
    // The running timer keeps its callback, elapsed time and repeat count, and the new callback is
    // dropped. With no delay pending, a timer 0.4 s into its interval that is changed to 0.3 fires
    // at its next update.
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval > 0.f ? interval : 0.0;
    timer->delay = delay > 0.f ? delay : 0.0;
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0.f;
    timer->paused = paused;
    timer->generation = m_generation;
    target->retain();
    m_timers.push_back(std::move(timer));
}

void Scheduler::removeTimer(Timer& timer) {
    if (timer.removed) {
        return;
    }
    // findTimer skips marked timers, so the key is free again at once even if the object lives
    // until the next compact().
    timer.removed = true;
    m_needsCompact = true;
    if (!m_updating) {
        compact();
    }
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = findTimer(target, key)) {
        removeTimer(*t);
    }
}

bool Scheduler::isScheduled(Node* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (!target) {
        return;
    }
    // One live entry per target, so update() runs once a frame; a repeated call leaves the paused
    // state as it was.
    for (const UpdateEntry& u : m_updates) {
        if (!u.removed && u.target == target) {
            return;
        }
    }
    target->retain();
    m_updates.push_back({target, paused, false, m_generation});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& u : m_updates) {
        if (!u.removed && u.target == target) {
            u.removed = true;
            m_needsCompact = true;
        }
    }
    if (!m_updating && m_needsCompact) {
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    const bool wasUpdating = m_updating;
    // Raising the flag stops removeTimer and unscheduleUpdate from compacting, which would erase
    // from m_timers while this loop walks it. The old value is restored afterwards, so a call made
    // from inside update() leaves the compacting to update().
    m_updating = true;
    for (auto& t : m_timers) {
        if (t->target == target) {
            removeTimer(*t);
        }
    }
    unscheduleUpdate(target);
    m_updating = wasUpdating;
    if (!m_updating && m_needsCompact) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    const bool wasUpdating = m_updating;
    m_updating = true;
    for (auto& t : m_timers) {
        removeTimer(*t);
    }
    for (UpdateEntry& u : m_updates) {
        u.removed = true;
        m_needsCompact = true;
    }
    m_updating = wasUpdating;
    if (!m_updating && m_needsCompact) {
        compact();
    }
}

// Elapsed time is kept, so a timer resumes where it stopped. A pause made by a callback already
// holds in the same update for entries the loops have not reached.
void Scheduler::pauseTarget(Node* target) {
    for (auto& t : m_timers) {
        if (t->target == target) {
            t->paused = true;
        }
    }
    for (UpdateEntry& u : m_updates) {
        if (u.target == target) {
            u.paused = true;
        }
    }
    if (m_actions) {
        m_actions->pauseTarget(target);
    }
}

void Scheduler::resumeTarget(Node* target) {
    for (auto& t : m_timers) {
        if (t->target == target) {
            t->paused = false;
        }
    }
    for (UpdateEntry& u : m_updates) {
        if (u.target == target) {
            u.paused = false;
        }
    }
    if (m_actions) {
        m_actions->resumeTarget(target);
    }
}

// The first live entry found decides, timers before updates. A target with neither counts as not
// paused, whatever its actions are doing.
bool Scheduler::isTargetPaused(Node* target) const {
    for (const auto& t : m_timers) {
        if (!t->removed && t->target == target) {
            return t->paused;
        }
    }
    for (const UpdateEntry& u : m_updates) {
        if (!u.removed && u.target == target) {
            return u.paused;
        }
    }
    return false;
}

void Scheduler::beginFrame() {
    ++m_generation;
    m_frameMarked = true;
    if (m_actions) {
        m_actions->beginFrame();
    }
}

void Scheduler::update(float dt) {
    // An entry scheduled at generation 4 is ticked once the number is 5, while one added by a
    // callback during that update is stamped 5 and waits for 6. If beginFrame() already raised the
    // number, raising it again would let in entries added since then.
    if (!m_frameMarked) {
        ++m_generation;
    }
    m_frameMarked = false;
    const std::uint64_t current = m_generation;
    const bool wasUpdating = m_updating;
    m_updating = true;

    if (m_actions) {
        m_actions->update(dt);
    }

    // Indexes: callbacks may schedule more (those wait for the next frame anyway).
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        // A copy, because update() may schedule more and reallocate m_updates, leaving a reference
        // dangling.
        const UpdateEntry u = m_updates[i];
        if (u.removed || u.paused || u.generation == current) {
            continue;
        }
        RefPtr<Node> keep(u.target);
        u.target->update(dt);
    }

    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        // This pointer survives growth of m_timers, since each timer is allocated on its own.
        Timer* t = m_timers[i].get();
        if (t->removed || t->paused || t->generation == current) {
            continue;
        }
        t->elapsed += dt;
        const double due = t->waitingForDelay ? t->delay : t->interval;
        if (t->elapsed + kTimeSlack < due) {
            continue;
        }
        // Read before elapsed is reduced. With interval 0.5 and elapsed 0.7 the callback gets 0.7
        // and 0.2 is carried over; with 1.7 the remainder of 1.2 is clamped to 0.5, so the next
        // update fires again. The end of a delay carries nothing over.
        const auto passed = static_cast<float>(t->elapsed);
        // An interval timer keeps the overshoot so it does not drift; at most one run
        // per frame, whatever the dt.
        t->elapsed = t->waitingForDelay || t->interval <= 0.0
                         ? 0.0
                         : std::clamp(t->elapsed - t->interval, 0.0, t->interval);
        t->waitingForDelay = false;
        // With repeat 2 the third run brings the count to 3 and ends the timer; repeat 0 gives a
        // single run.
        ++t->timesRun;
        // A run-limited timer is done before its last run, so the callback may schedule
        // the same key afresh.
        if (t->repeat != kRepeatForever && t->timesRun > t->repeat) {
            t->removed = true;
            m_needsCompact = true;
        }
        // The callback may unschedule itself or its target; the timer object is only
        // freed after the loop and the target is kept alive until the callback returns.
        RefPtr<Node> keep(t->target);
        t->callback(passed);
    }

    // A nested update() finds the flag already set and leaves the compacting to the outer one,
    // whose loops still index the lists.
    m_updating = wasUpdating;
    if (!m_updating && m_needsCompact) {
        compact();
    }
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->removed; }));
}

// Takes the marked entries out of both lists before anything is destroyed or released, so a
// destructor that schedules or unschedules meets lists in order. The flag is cleared first, so a
// removal made by such a destructor raises it anew.
void Scheduler::compact() {
    m_needsCompact = false;
    std::vector<Node*> released;
    std::vector<std::unique_ptr<Timer>> dead;
    for (auto& t : m_timers) {
        if (t->removed) {
            // One release per entry: a target with both a timer and an update is listed twice,
            // matching its two retains.
            released.push_back(t->target);
            dead.push_back(std::move(t));
        }
    }
    std::erase_if(m_timers, [](const std::unique_ptr<Timer>& t) { return !t; });
    for (const UpdateEntry& u : m_updates) {
        if (u.removed) {
            released.push_back(u.target);
        }
    }
    std::erase_if(m_updates, [](const UpdateEntry& u) { return u.removed; });
    // Callbacks and targets go last: destructors may call back into the scheduler.
    dead.clear();
    for (Node* node : released) {
        node->release();
    }
}

} // namespace engine

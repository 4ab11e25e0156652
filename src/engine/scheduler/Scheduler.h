#pragma once

#include "engine/nodes/NodeTimers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;

// Per-target timers and per-frame updates, ticked once a frame by the director. A timer
// or update retains its target while it is scheduled. Everything may be scheduled or
// unscheduled from inside a callback; what is scheduled during a frame is first ticked
// in the next frame's update. Paused targets do not advance.
class Scheduler final : public NodeTimers {
public:
    using Callback = NodeTimers::Callback;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Actions are stepped at the start of every update (set by the engine).
    void setActionManager(ActionManager* actions) { m_actions = actions; }

    // Runs `callback` every `interval` seconds (0: every frame), after a first wait of
    // `delay` seconds when delay > 0; it runs 1 + `repeat` times (kRepeatForever: until
    // unscheduled). The callback gets the seconds since its last run (or since it was
    // scheduled). A timer fires in the first update at which at least its time has
    // passed. Scheduling an existing (target, key) again only changes its interval.
    void schedule(Node* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat, float delay, bool paused) override;
    void unschedule(Node* target, const std::string& key) override;
    bool isScheduled(Node* target, const std::string& key) const override;

    // Calls target->update(dt) every frame, after the actions and before the timers.
    void scheduleUpdate(Node* target, bool paused) override;
    void unscheduleUpdate(Node* target) override;

    // Timers and the update of the target.
    void unscheduleAllForTarget(Node* target) override;
    void unscheduleAll();

    // Also pauses or resumes the target's actions.
    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    bool isTargetPaused(Node* target) const;

    // Marks the start of a frame: what is scheduled from now on is first ticked in the
    // next frame. (update() does this itself when the director did not.)
    void beginFrame();
    // Actions first, then per-frame updates, then timers in the order scheduled.
    void update(float dt);

    std::size_t timerCount() const;

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        double interval;
        double delay;
        unsigned repeat;
        unsigned timesRun = 0;
        double elapsed = 0.0;
        bool waitingForDelay;
        bool paused;
        bool removed = false;
        std::uint64_t generation;
    };
    struct UpdateEntry {
        Node* target;
        bool paused;
        bool removed;
        std::uint64_t generation;
    };

    Timer* findTimer(Node* target, const std::string& key) const;
    void removeTimer(Timer& timer);
    void compact();

    ActionManager* m_actions = nullptr;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<UpdateEntry> m_updates;
    std::uint64_t m_generation = 0;
    bool m_frameMarked = false;
    bool m_updating = false;
    bool m_needsCompact = false;
};

} // namespace engine

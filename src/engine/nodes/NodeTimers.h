#pragma once

#include <functional>
#include <limits>
#include <string>

namespace engine {

class Node;

// Repeat count meaning "until unscheduled".
inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

// What a node asks of the scheduler for its own timers and per-frame update. The
// scheduler above the nodes implements it; a node reaches it through the engine context.
class NodeTimers {
public:
    using Callback = std::function<void(float dt)>;

    virtual void schedule(Node* target, const std::string& key, Callback callback, float interval,
                          unsigned repeat, float delay, bool paused) = 0;
    virtual void unschedule(Node* target, const std::string& key) = 0;
    virtual bool isScheduled(Node* target, const std::string& key) const = 0;
    virtual void scheduleUpdate(Node* target, bool paused) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    virtual void unscheduleAllForTarget(Node* target) = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

protected:
    NodeTimers() = default;
    NodeTimers(const NodeTimers&) = default;
    NodeTimers& operator=(const NodeTimers&) = default;
    ~NodeTimers() = default;
};

} // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the rendering thread from any thread (host callbacks, workers). It runs
// in the input step of the next frame, in the order it was posted.
//
// Host callbacks (`postCallback`) come as often as the host likes, also while the game is
// paused and no frame drains them, so they are bounded: at most kMaxCallbacks of them and
// kMaxCallbackBytes of their arguments wait at once. Past either bound the oldest waiting
// callbacks are dropped (the newest one is always kept: it says what the host means now),
// and the next drain logs one warning saying how many went. Other work is never dropped.
class MainThreadQueue {
public:
    static constexpr std::size_t kMaxCallbacks = 256;
    static constexpr std::size_t kMaxCallbackBytes = std::size_t{1} << 20;

    // Thread-safe.
    void post(std::function<void()> task);
    // Thread-safe. `bytes`: what the callback holds (the length of its argument).
    void postCallback(std::function<void()> task, std::size_t bytes);
    // Runs what was posted before the call; tasks posted while draining wait for the next.
    void drain();
    std::size_t pending() const;
    // Of the waiting work, the host callbacks and their bytes.
    std::size_t pendingCallbacks() const;
    std::size_t pendingCallbackBytes() const;

private:
    struct Task {
        std::function<void()> run;
        bool callback = false;
        std::size_t bytes = 0;
    };
    void push(Task task);

    mutable std::mutex m_mutex;
    std::vector<Task> m_tasks;
    std::size_t m_callbacks = 0;
    std::size_t m_callbackBytes = 0;
    // Dropped since the last drain, for its warning.
    std::size_t m_dropped = 0;
};

} // namespace engine

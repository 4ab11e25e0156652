#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the rendering thread from any thread (host callbacks, workers). It runs
// in the input step of the next frame, in the order it was posted.
class MainThreadQueue {
public:
    // Thread-safe.
    void post(std::function<void()> task);
    // Runs what was posted before the call; tasks posted while draining wait for the next.
    void drain();
    std::size_t pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace engine

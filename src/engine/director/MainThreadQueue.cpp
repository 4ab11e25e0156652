/*
 * Collects tasks from several threads under one mutex and hands them over as a single batch. Both
 * posting calls go through push, which keeps the callback count and byte total in step with the
 * vector while it trims. A drain takes the vector and clears those totals in one locked section,
 * then logs and runs the tasks outside it.
 */
#include "engine/director/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    // Calling an empty std::function throws, so an empty task is left out here, not found during a
    // drain.
    if (task) {
        push({std::move(task), false, 0});
    }
}

void MainThreadQueue::postCallback(std::function<void()> task, std::size_t bytes) {
    if (task) {
        push({std::move(task), true, bytes});
    }
}

void MainThreadQueue::push(Task task) {
    std::lock_guard lock(m_mutex);
    // Counted before trimming, so the newcomer weighs too: with 256 callbacks waiting, one more
    // makes 257 and the oldest goes.
    if (task.callback) {
        ++m_callbacks;
        m_callbackBytes += task.bytes;
    }
    m_tasks.push_back(std::move(task));
    // Oldest first, never the one just posted.
    for (auto it = m_tasks.begin();
         (m_callbacks > kMaxCallbacks || m_callbackBytes > kMaxCallbackBytes) && m_callbacks > 1 &&
         it != m_tasks.end();) {
        if (!it->callback) {
            ++it;
            continue;
        }
        --m_callbacks;
        m_callbackBytes -= it->bytes;
        ++m_dropped;
        it = m_tasks.erase(it);
    }
}

void MainThreadQueue::drain() {
    // Swapped out, not copied: an empty queue, as in most frames, costs no allocation.
    std::vector<Task> tasks;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
        // Reset under the same lock as the swap, or callbacks already taken would count against
        // new ones.
        m_callbacks = 0;
        m_callbackBytes = 0;
        dropped = m_dropped;
        m_dropped = 0;
    }
    if (dropped > 0) {
        logWarning("host callbacks: %zu dropped, the oldest first: at most %zu callbacks and %zu "
                   "bytes wait for a frame",
                   dropped, kMaxCallbacks, kMaxCallbackBytes);
    }
    // Run without the lock: a task may post more.
    for (Task& task : tasks) {
        task.run();
    }
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

std::size_t MainThreadQueue::pendingCallbacks() const {
    std::lock_guard lock(m_mutex);
    return m_callbacks;
}

std::size_t MainThreadQueue::pendingCallbackBytes() const {
    std::lock_guard lock(m_mutex);
    return m_callbackBytes;
}

} // namespace engine

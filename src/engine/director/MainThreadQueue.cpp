/*
 * Tasks gather under a mutex and are swapped out as one batch, so a drain ends even if tasks keep
 * posting.
 */
#include "engine/director/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    // Calling an empty std::function would throw during the drain.
    if (!task) {
        return;
    }
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
    }
    // Run without the lock: a task may post more.
    for (auto& task : tasks) {
        task();
    }
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

} // namespace engine

#include "engine/host/BackgroundMessageBox.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// Shared with the thread, which may outlive the message box while a dialog is open.
struct BackgroundMessageBox::Shared {
    Presenter present;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::string, std::string>> queue;
    bool closing = false;
    bool running = false;
};

BackgroundMessageBox::BackgroundMessageBox(Presenter present)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->present = std::move(present);
}

BackgroundMessageBox::~BackgroundMessageBox() {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->closing = true;
    m_shared->queue.clear();
    m_shared->wake.notify_all();
}

void BackgroundMessageBox::show(const std::string& text, const std::string& title) {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->queue.emplace_back(text, title);
    if (m_shared->running) {
        m_shared->wake.notify_all();
        return;
    }
    // Started on first use and detached: it ends on its own once closed, and joining it
    // could mean waiting for the player to dismiss a dialog.
    m_shared->running = true;
    std::thread([shared = m_shared] {
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->closing || !shared->queue.empty(); });
            if (shared->closing) {
                break;
            }
            auto [text, title] = std::move(shared->queue.front());
            shared->queue.pop_front();
            lock.unlock();
            shared->present(text, title);
            lock.lock();
        }
        shared->running = false;
    }).detach();
}

} // namespace engine

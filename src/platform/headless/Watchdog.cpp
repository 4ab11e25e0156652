/*
 * A background thread polls a step counter under the mutex and restarts its timer whenever the
 * counter has moved.
 */
#include "platform/headless/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace engine::headless {

// The thread is the last member declared, so the others are ready before watch() reads them.
Watchdog::Watchdog(double limitSeconds, std::string hint)
    : m_limit(limitSeconds), m_hint(std::move(hint)), m_thread([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::step(const std::string& label) {
    std::lock_guard lock(m_mutex);
    m_label = label;
    // Counting steps lets a repeated label still register as progress.
    ++m_steps;
}

void Watchdog::watch() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    std::uint64_t seen = m_steps;
    Clock::time_point since = Clock::now();
    while (!m_stop) {
        // step() does not notify, so a new step is noticed up to about 250 ms late; the
        // destructor's notify ends the wait early.
        m_wake.wait_for(lock, std::chrono::milliseconds(250));
        if (m_steps != seen) {
            seen = m_steps;
            since = Clock::now();
            continue;
        }
        const double stuck = std::chrono::duration<double>(Clock::now() - since).count();
        if (!m_stop && stuck > m_limit) {
            std::fprintf(stderr, "salon: hang: '%s' has not finished after %.0f s; %s\n",
                         m_label.c_str(), stuck, m_hint.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}

} // namespace engine::headless

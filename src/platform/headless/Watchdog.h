#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace engine::headless {

// Catches a run that hangs: the runner marks the start of each step (an event, a measured
// minute) with its label, and when one step has not finished after `limitSeconds` of real
// time the watchdog prints that label and the hint it was given (how to run it again), and
// aborts the process. The only part of the runner that reads the wall clock.
class Watchdog {
public:
    Watchdog(double limitSeconds, std::string hint);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // A new step begins; `label` describes it (kept until the next call).
    void step(const std::string& label);

private:
    void watch();

    double m_limit;
    std::string m_hint;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_label;
    std::uint64_t m_steps = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace engine::headless

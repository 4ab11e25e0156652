#pragma once

#include <cstdint>

namespace engine::sdl {

// Fixed-step pacing for the window's frame loop: real time is measured, the game is
// stepped in whole frames of the interval, and whatever is left is slept. After a stall
// (a dragged window, a slow disk) at most kMaxCatchUp frames are run at once and the rest
// of the backlog is dropped, so the game slows down instead of racing to catch up.
class FramePacer {
public:
    static constexpr int kMaxCatchUp = 4;

    explicit FramePacer(double interval = 1.0 / 60.0) : m_interval(interval) {}

    // Starts (again) at `now` seconds with no backlog, e.g. after the game was in the
    // background.
    void reset(double now);
    // Frames due at `now` (seconds, any monotonic origin); 0 when it is too early.
    int framesDue(double now);
    // Seconds from `now` until the next frame is due (0 when one is due already).
    double secondsUntilNext(double now) const;

    void setInterval(double interval) { m_interval = interval > 0.0 ? interval : m_interval; }
    double interval() const { return m_interval; }

private:
    double m_interval;
    double m_next = 0.0;
    bool m_started = false;
};

} // namespace engine::sdl

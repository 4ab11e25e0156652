/*
 * Turns clock readings into a count of fixed-length frames to run. The due time moves in whole
 * intervals rather than restarting from the current time, so slightly late calls do not add up to
 * drift.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void FramePacer::reset(double now) {
    m_next = now;
    m_started = true;
}

int FramePacer::framesDue(double now) {
    if (!m_started) {
        reset(now);
    }
    if (now < m_next) {
        return 0;
    }
    const double behind = (now - m_next) / m_interval;
    // With an interval of 0.1 s, being 0.25 s late gives floor(2.5) + 1 = 3 frames.
    const int due = static_cast<int>(std::floor(behind)) + 1;
    if (due > kMaxCatchUp) {
        // Drop the backlog: the next frame is one interval from now.
        m_next = now + m_interval;
        return kMaxCatchUp;
    }
    m_next += due * m_interval;
    return due;
}

double FramePacer::secondsUntilNext(double now) const {
    return std::max(0.0, m_next - now);
}

} // namespace engine::sdl

/*
 * Reduces a stream of samples to a baseline and then to block floors, and judges those in two
 * ways. add() does the running work and latches a crossed ceiling; failed() joins that latch with
 * the slope trend() fits afresh on each call, so the trend half of a verdict can clear again while
 * the ceiling half cannot.
 */
#include "platform/headless/GrowthCheck.h"

#include <algorithm>
#include <cstdio>

namespace engine::headless {

GrowthCheck::GrowthCheck(Limits limits) : m_limits(limits) {
    m_limits.block = std::max<std::size_t>(1, m_limits.block);
}

void GrowthCheck::add(double value) {
    ++m_count;
    if (m_count <= m_limits.warmup) {
        m_baseline = m_count == 1 ? value : std::max(m_baseline, value);
        m_peak = m_baseline;
        return;
    }
    m_peak = std::max(m_peak, value);
    m_blockFloor = m_inBlock == 0 ? value : std::min(m_blockFloor, value);
    if (++m_inBlock < m_limits.block) {
        return;
    }
    m_inBlock = 0;
    m_floors.push_back(m_blockFloor);
    if (m_limits.window > 0 && m_floors.size() > m_limits.window) {
        m_floors.pop_front();
    }
    // With ratio 0.5, slack 300 and a baseline of 400 the ceiling is 900: a floor of 900 passes,
    // 901 fails for good.
    const double ceiling = m_baseline * (1.0 + m_limits.ratio) + m_limits.slack;
    m_overCeiling = m_overCeiling || m_blockFloor > ceiling;
}

bool GrowthCheck::failed() const {
    return m_overCeiling || trend() > m_limits.slack;
}

double GrowthCheck::trend() const {
    const std::size_t count = m_floors.size();
    if (count < 4) {
        return 0.0;
    }
    // Least squares with x = the floor's place in the window.
    const double n = static_cast<double>(count);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        sx += x;
        sy += m_floors[i];
        sxx += x * x;
        sxy += x * m_floors[i];
    }
    const double d = n * sxx - sx * sx;
    const double slope = d != 0 ? (n * sxy - sx * sy) / d : 0.0;
    // Slope times the steps between first and last floor: 10, 12, 14, 16 give slope 2 over 3
    // steps, a trend of 6.
    return slope * (n - 1);
}

std::string GrowthCheck::report(double per, const char* unit) const {
    char text[240];
    // Until a first block is finished there is no floor, so the baseline stands in.
    const double floor = m_floors.empty() ? m_baseline : m_floors.back();
    std::snprintf(text, sizeof text,
                  "baseline %.1f%s, peak %.1f%s, floor %.1f%s, trend %+.1f%s over %zu samples",
                  m_baseline / per, unit, m_peak / per, unit, floor / per, unit, trend() / per,
                  unit, m_count > m_limits.warmup ? m_count - m_limits.warmup : 0);
    return text;
}

} // namespace engine::headless

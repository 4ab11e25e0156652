/*
 * Feeds samples one at a time into a warm-up baseline, then into a running peak and the sums of a
 * fitted line, so judging growth needs no stored samples.
 */
#include "platform/headless/GrowthCheck.h"

#include <algorithm>
#include <cstdio>

namespace engine::headless {

void GrowthCheck::add(double value) {
    ++m_count;
    if (m_count <= m_limits.warmup) {
        m_baseline = m_count == 1 ? value : std::max(m_baseline, value);
        m_peak = m_baseline;
        return;
    }
    m_peak = std::max(m_peak, value);
    const double x = m_n;
    m_n += 1;
    m_sx += x;
    m_sy += value;
    m_sxx += x * x;
    m_sxy += x * value;
}

double GrowthCheck::trend() const {
    if (m_n < 4) {
        return 0.0;
    }
    // Samples 10, 12, 14, 16 give d = 20 and a slope of 2, so the rise over the three gaps is 6.
    const double d = m_n * m_sxx - m_sx * m_sx;
    const double slope = d != 0 ? (m_n * m_sxy - m_sx * m_sy) / d : 0.0;
    return slope * (m_n - 1);
}

bool GrowthCheck::failed() const {
    if (m_count <= m_limits.warmup) {
        return false;
    }
    // A baseline of 400 with ratio 0.5 and slack 300 allows a peak of 900.
    const double ceiling = m_baseline * (1.0 + m_limits.ratio) + m_limits.slack;
    return m_peak > ceiling || trend() > m_limits.slack;
}

std::string GrowthCheck::report(double per, const char* unit) const {
    char text[200];
    std::snprintf(text, sizeof text, "baseline %.1f%s, peak %.1f%s, trend %+.1f%s over %zu samples",
                  m_baseline / per, unit, m_peak / per, unit, trend() / per, unit,
                  m_count > m_limits.warmup ? m_count - m_limits.warmup : 0);
    return text;
}

} // namespace engine::headless

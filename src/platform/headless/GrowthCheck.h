#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine::headless {

// Tells a measure that keeps growing (a node count, resident memory) from one that settles.
// The first `warmup` samples only set the baseline (their peak). After them the measure
// fails when a sample rises above baseline * (1 + ratio) + slack, or when the straight line
// fitted through the later samples climbs by more than `slack` across them: the first
// catches a jump, the second a slow, steady leak that noise would hide from the first.
class GrowthCheck {
public:
    struct Limits {
        std::size_t warmup = 3;
        double slack = 0.0;
        double ratio = 0.0;
    };

    explicit GrowthCheck(Limits limits) : m_limits(limits) {}

    void add(double value);
    bool failed() const;
    double baseline() const { return m_baseline; }
    // The fitted line's rise across the samples after the warm-up (0 with fewer than 4).
    double trend() const;
    // "baseline B, peak P, trend T over N samples", for messages; values divided by `per`
    // and followed by `unit`.
    std::string report(double per = 1.0, const char* unit = "") const;
    std::size_t samples() const { return m_count; }

private:
    Limits m_limits;
    std::size_t m_count = 0;
    double m_baseline = 0.0;
    double m_peak = 0.0;
    // Least-squares sums over the samples after the warm-up (x = their index).
    double m_n = 0, m_sx = 0, m_sy = 0, m_sxx = 0, m_sxy = 0;
};

} // namespace engine::headless

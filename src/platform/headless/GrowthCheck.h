#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace engine::headless {

// Tells a measure that keeps growing (a node count, resident memory) from one that settles
// or only spikes. The first `warmup` samples only set the baseline (their peak). After them
// the samples are taken in blocks of `block`, each counting by its lowest sample (its
// floor): a spike that is over within a block leaves no trace, while a count that stays up
// raises the floors. The measure fails when a floor rises above baseline * (1 + ratio) +
// slack, or when the straight line fitted through the last `window` floors (0: all of
// them) climbs by more than `slack` across them: the first catches a jump that stays, the
// second a slow, steady leak that noise would hide from the first.
class GrowthCheck {
public:
    struct Limits {
        std::size_t warmup = 3;
        double slack = 0.0;
        double ratio = 0.0;
        std::size_t block = 1;
        std::size_t window = 0;
    };

    explicit GrowthCheck(Limits limits);

    void add(double value);
    // A floor has been above the ceiling, or the window's floors climb now. Judged at the
    // end of each block.
    bool failed() const;
    double baseline() const { return m_baseline; }
    // The fitted line's rise across the window's floors (0 with fewer than 4).
    double trend() const;
    // "baseline B, peak P, floor F, trend T over N samples", for messages; values divided by
    // `per` and followed by `unit`. The peak is the highest sample after the warm-up.
    std::string report(double per = 1.0, const char* unit = "") const;
    std::size_t samples() const { return m_count; }

private:
    Limits m_limits;
    std::size_t m_count = 0;
    double m_baseline = 0.0;
    double m_peak = 0.0;
    // The block being filled: its samples so far and its lowest one.
    std::size_t m_inBlock = 0;
    double m_blockFloor = 0.0;
    // Floors of the finished blocks, the last `window` of them.
    std::deque<double> m_floors;
    bool m_overCeiling = false;
};

} // namespace engine::headless

#include "platform/headless/GrowthCheck.h"

#include "platform/headless/Monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::headless {
namespace {

struct Series {
    const char* name;
    std::vector<double> samples;
    bool fails;
};

// Takes a plain function pointer, so only lambdas without captures fit.
std::vector<double> make(int n, double (*f)(int)) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(f(i));
    }
    return v;
}

GrowthCheck played(GrowthCheck::Limits limits, const std::vector<double>& samples) {
    GrowthCheck check(limits);
    for (double v : samples) {
        check.add(v);
    }
    return check;
}

class GrowthSeries : public ::testing::TestWithParam<Series> {};

// Limits: a warm-up of 3 samples, then 10 above the baseline's peak (plus 10 %), or a
// climb of 10 along the fitted line, is growth.
TEST_P(GrowthSeries, FailsOnlyWhatKeepsGrowingAfterTheWarmUp) {
    const GrowthCheck check = played({3, 10.0, 0.1}, GetParam().samples);
    EXPECT_EQ(check.failed(), GetParam().fails) << check.report();
}

// The jump to 125 passes the limit of 100 + 10 + 10 % = 120. The slow climb peaks at 114.5, below
// that limit, so only the fitted line can catch it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrowthSeries,
    ::testing::Values(
        Series{"steady", std::vector<double>(20, 100.0), false},
        Series{"noisy_but_level", make(40, [](int i) { return 100.0 + 6.0 * std::sin(i * 1.7); }),
               false},
        Series{"grows_only_while_warming_up", {10, 50, 100, 100, 101, 99, 100, 100}, false},
        Series{"jumps_after_the_warm_up", {100, 100, 100, 100, 100, 125, 100}, true},
        Series{"climbs_slowly", make(30, [](int i) { return 100.0 + 0.5 * i; }), true},
        Series{"falls", make(30, [](int i) { return 100.0 - i; }), false},
        Series{"too_short_to_judge", {1, 2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Limits with blocks: a warm-up of 20 samples, blocks of 10 judged by their lowest sample,
// a ceiling 20 % and 20 above the baseline, and a climb of 20 across the last 16 floors.
constexpr GrowthCheck::Limits kBlocks{
    .warmup = 20, .slack = 20.0, .ratio = 0.2, .block = 10, .window = 16};

class BlockedSeries : public ::testing::TestWithParam<Series> {};

TEST_P(BlockedSeries, TellsASpikeFromAClimb) {
    const GrowthCheck check = played(kBlocks, GetParam().samples);
    EXPECT_EQ(check.failed(), GetParam().fails) << check.report();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedSeries,
    ::testing::Values(
        // 300 more for 5 samples in every 50: particles shed and gone again.
        Series{"short_spikes",
               make(2000, [](int i) { return 100.0 + (i % 50 >= 20 && i % 50 < 25 ? 300 : 0); }),
               false},
        // The same rise held for three blocks is a level that stayed up.
        Series{"spike_held_for_blocks",
               make(2000, [](int i) { return 100.0 + (i >= 500 && i < 530 ? 300 : 0); }), true},
        Series{"steady_climb", make(2000, [](int i) { return 100.0 + 0.2 * i; }), true},
        // Piles up over four blocks, then falls back, again and again.
        Series{"sawtooth", make(2000, [](int i) { return 100.0 + (i % 40) * 1.5; }), false},
        Series{"sawtooth_on_a_climb",
               make(2000, [](int i) { return 100.0 + (i % 40) * 1.5 + 0.05 * i; }), true},
        Series{"noisy_but_level", make(2000, [](int i) { return 100.0 + 6.0 * std::sin(i * 1.7); }),
               false}),
    [](const auto& info) { return std::string(info.param.name); });

// The monkey's own limits over the hair salon's counts: a burst of clippings to 825 nodes
// that is over within 150 events passes, however often it comes; a count that keeps
// climbing does not.
TEST(MonkeyNodeLimits, LetBurstsPassAndCatchAClimb) {
    GrowthCheck bursts(Monkey::kNodeLimits);
    for (int i = 0; i < 200000; ++i) {
        bursts.add(i % 1000 >= 600 && i % 1000 < 750 ? 825.0 : 309.0);
    }
    EXPECT_FALSE(bursts.failed()) << bursts.report();

    GrowthCheck climb(Monkey::kNodeLimits);
    int failedAt = -1;
    for (int i = 0; i < 200000 && failedAt < 0; ++i) {
        climb.add(309.0 + i / 20);
        failedAt = climb.failed() ? i : -1;
    }
    // One node every 20 events: the window's climb passes 300 before the count passes the
    // ceiling (763 nodes, at event 9,100).
    EXPECT_GT(failedAt, 0);
    EXPECT_LT(failedAt, 9000);
}

} // namespace
} // namespace engine::headless

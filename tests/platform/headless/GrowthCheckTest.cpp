/*
 * Feeds series of samples to a growth check and compares its verdict after the last one. Each case
 * aims at one rule: level, noisy, falling or short series pass, while a late jump or a steady
 * climb fails.
 */
#include "platform/headless/GrowthCheck.h"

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

class GrowthSeries : public ::testing::TestWithParam<Series> {};

// Limits: a warm-up of 3 samples, then 10 above the baseline's peak (plus 10 %), or a
// climb of 10 along the fitted line, is growth.
TEST_P(GrowthSeries, FailsOnlyWhatKeepsGrowingAfterTheWarmUp) {
    GrowthCheck check({3, 10.0, 0.1});
    for (double v : GetParam().samples) {
        check.add(v);
    }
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

} // namespace
} // namespace engine::headless

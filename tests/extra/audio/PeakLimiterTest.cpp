/*
 * Runs generated sine tones through the limiter and checks the samples and gain that come out.
 * Samples are processed in place, so a test that compares against the input keeps or regenerates a
 * copy, and shifts the comparison by the limiter's latency. A limiter carries its gain from one
 * call to the next, which the recovery test relies on by feeding a loud and then a quiet buffer to
 * the same object.
 */
#include "platform/sdl/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

using engine::PeakLimiter;

namespace {

constexpr double kPi = 3.14159265358979323846;

// With a makeup of 2 and a ceiling of 0.89 * 32767, about 29162, a mono input peak above roughly
// 14581 needs limiting.
PeakLimiter::Settings halfLevelMix() {
    PeakLimiter::Settings s;
    s.makeup = 2.f;
    s.ceiling = 0.89f;
    s.releaseSeconds = 0.08;
    s.rate = 44100;
    s.channels = 1;
    return s;
}

std::vector<std::int16_t> monoSine(std::size_t frames, double hz, double amplitude) {
    std::vector<std::int16_t> out(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        out[f] = std::int16_t(std::lround(amplitude * std::sin(2 * kPi * hz * f / 44100.0)));
    }
    return out;
}

int peakOf(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(int(s[i])));
    }
    return peak;
}

TEST(PeakLimiter, BelowTheCeilingOnlyTheMakeupGainApplies) {
    PeakLimiter limiter(halfLevelMix());
    // The peak of 14000 doubles to 28000, just below the ceiling, so the gain must stay at 1.
    const auto in = monoSine(4410, 440, 14000);
    auto out = in;
    limiter.process(out.data(), out.size());
    const std::size_t delay = limiter.latencyFrames();
    // 88 frames at 44100 Hz are about 2 ms; the output is silent until the first input sample
    // emerges.
    ASSERT_EQ(delay, 88u);
    for (std::size_t i = 0; i < delay; ++i) {
        ASSERT_EQ(out[i], 0) << i;
    }
    for (std::size_t i = 0; i + delay < in.size(); ++i) {
        ASSERT_EQ(out[i + delay], 2 * in[i]) << i;
    }
    EXPECT_FLOAT_EQ(limiter.gain(), 1.f);
}

TEST(PeakLimiter, LoudMomentsStayUnderTheCeilingAndKeepTheirShape) {
    // The mix at half level reaching 32000 stands for a sum of nearly twice full scale.
    const int ceiling = int(32767 * 0.89f);
    for (const double amplitude : {16500.0, 24000.0, 32000.0}) {
        SCOPED_TRACE(amplitude);
        PeakLimiter limiter(halfLevelMix());
        auto s = monoSine(44100, 200, amplitude);
        limiter.process(s.data(), s.size());
        EXPECT_LE(peakOf(s), ceiling);
        // Compressed, not flat-topped: no run of equal samples at the top of a wave.
        int run = 1, longest = 1;
        for (std::size_t i = 1; i < s.size(); ++i) {
            // Only samples within 200 of the ceiling count towards a run, so repeated values lower
            // in the wave don't matter.
            run = (s[i] == s[i - 1] && std::abs(int(s[i])) > ceiling - 200) ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        EXPECT_LE(longest, 3);
        // Once the level is steady the waves keep most of the ceiling's height.
        EXPECT_GE(peakOf(s, 22050), ceiling * 9 / 10);
    }
}

TEST(PeakLimiter, GainComesBackAfterALoudMomentAndNeverPassesOne) {
    PeakLimiter limiter(halfLevelMix());
    auto loud = monoSine(4410, 200, 30000);
    limiter.process(loud.data(), loud.size());
    // Doubled, 30000 becomes 60000, which needs a gain of about 0.49 to fit under 29162.
    EXPECT_LT(limiter.gain(), 0.6f);
    auto quiet = monoSine(44100, 200, 3000);
    limiter.process(quiet.data(), quiet.size());
    EXPECT_FLOAT_EQ(limiter.gain(), 1.f);
    // The last 100 ms are exactly twice the input.
    const auto again = monoSine(44100, 200, 3000);
    const std::size_t delay = limiter.latencyFrames();
    for (std::size_t i = 44100 - 4410; i < 44100; ++i) {
        ASSERT_EQ(quiet[i], 2 * again[i - delay]) << i;
    }
}

TEST(PeakLimiter, BothChannelsOfAFrameShareTheGain) {
    PeakLimiter::Settings settings = halfLevelMix();
    settings.channels = 2;
    PeakLimiter limiter(settings);
    std::vector<std::int16_t> stereo;
    // The right channel alone would peak at 15000 after makeup and need no limiting, so separate
    // gains would break the 4 to 1 ratio checked below.
    for (const auto v : monoSine(8820, 200, 30000)) {
        stereo.push_back(v);
        stereo.push_back(std::int16_t(v / 4));
    }
    // The length is given in frames, not samples, hence the division by two.
    limiter.process(stereo.data(), stereo.size() / 2);
    for (std::size_t f = 0; f < stereo.size(); f += 2) {
        ASSERT_NEAR(stereo[f] / 4.0, stereo[f + 1], 3.0) << f;
    }
}

} // namespace

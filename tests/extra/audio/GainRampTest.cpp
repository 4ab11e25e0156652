#include "platform/sdl/GainRamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

using engine::GainRamp;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Interleaved stereo sine at `amplitude` (sample units).
std::vector<std::int16_t> stereoSine(std::size_t frames, double hz, double amplitude) {
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const auto v = std::int16_t(std::lround(amplitude * std::sin(2 * kPi * hz * f / 44100.0)));
        out[2 * f] = v;
        out[2 * f + 1] = v;
    }
    return out;
}

int largestJump(const std::vector<std::int16_t>& stereo) {
    int jump = 0;
    for (std::size_t i = 2; i < stereo.size(); ++i) {
        jump = std::max(jump, std::abs(int(stereo[i]) - int(stereo[i - 2])));
    }
    return jump;
}

TEST(GainRamp, GlidesToItsTargetAFrameAtATimeAndHoldsIt) {
    struct Case {
        float from, to, scale;
        std::int16_t frame1, frame2, last; // left sample of frames 0 and 1, and of the last
        bool reached;
    };
    // 10000 in every sample; a step of 0.25 reaches any target within 4 frames.
    for (const Case c :
         {Case{1.f, 0.f, 1.f, 7500, 5000, 0, true}, Case{0.f, 1.f, 1.f, 2500, 5000, 10000, true},
          Case{1.f, 0.f, 0.5f, 3750, 2500, 0, true}, Case{0.5f, 0.5f, 0.5f, 2500, 2500, 2500, true},
          Case{1.f, 1.f, 1.f, 10000, 10000, 10000, true}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " x" << c.scale);
        std::vector<std::int16_t> buf(16, 10000);
        float gain = c.from;
        EXPECT_EQ(GainRamp::apply(buf.data(), 8, 2, gain, c.to, 0.25f, c.scale), c.reached);
        EXPECT_EQ(buf[0], c.frame1);
        EXPECT_EQ(buf[1], c.frame1); // both channels of a frame share the gain
        EXPECT_EQ(buf[2], c.frame2);
        EXPECT_EQ(buf[14], c.last);
        EXPECT_FLOAT_EQ(gain, c.to);
    }
}

TEST(GainRamp, ALongRampCarriesOnAcrossBuffers) {
    // Two buffers of 100 frames, 300 frames to glide down: not reached, then resumed where
    // it left off, with no jump at the seam.
    const auto whole = stereoSine(200, 150, 20000);
    auto split = whole;
    float gain = 1.f;
    const float step = 1.f / 300.f;
    EXPECT_FALSE(GainRamp::apply(split.data(), 100, 2, gain, 0.f, step, 1.f));
    EXPECT_NEAR(gain, 1.f - 100 * step, 1e-4);
    EXPECT_FALSE(GainRamp::apply(split.data() + 200, 100, 2, gain, 0.f, step, 1.f));
    auto once = whole;
    float gainOnce = 1.f;
    GainRamp::apply(once.data(), 200, 2, gainOnce, 0.f, step, 1.f);
    EXPECT_EQ(split, once);
}

TEST(GainRamp, AStopMidWaveEndsWithoutAJump) {
    // A loud low tone cut at its peak would jump by its full amplitude; the ramp keeps
    // every step close to the tone's own.
    const double amplitude = 29000;
    auto tone = stereoSine(4000, 150, amplitude);
    const int own = largestJump(tone);
    // Cut at a peak (a quarter period of 150 Hz is 73.5 frames, so frame 2131 is near one).
    float gain = 1.f;
    GainRamp::apply(tone.data(), 2131, 2, gain, 1.f, GainRamp::stepFor(0.01, 44100), 1.f);
    GainRamp::apply(tone.data() + 2 * 2131, 4000 - 2131, 2, gain, 0.f,
                    GainRamp::stepFor(0.01, 44100), 1.f);
    EXPECT_LE(largestJump(tone), own + 100);
    EXPECT_EQ(tone.back(), 0);
}

TEST(GainRamp, StepCoversTheWholeRangeInTheGivenTime) {
    EXPECT_FLOAT_EQ(GainRamp::stepFor(0.01, 44100), 1.f / 441.f);
    EXPECT_FLOAT_EQ(GainRamp::stepFor(0.0, 44100), 1.f);
    EXPECT_FLOAT_EQ(GainRamp::stepFor(0.01, 0), 1.f);
}

} // namespace

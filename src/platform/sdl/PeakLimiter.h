#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The last stage of the mix: a make-up gain (the mixer sums at reduced level so that the
// sum itself does not saturate) followed by a look-ahead peak limiter that keeps every
// sample under a ceiling. Below the ceiling the signal passes unchanged (only delayed by
// the look-ahead); before a louder moment the gain glides down over the look-ahead, just
// far enough, and it comes back smoothly afterwards, so loud moments are compressed with
// their waves' shape kept instead of flat-topped. Channels of a frame share one gain, so
// the stereo image holds. All memory is taken when it is made: process allocates nothing.
class PeakLimiter {
public:
    struct Settings {
        // Multiplies the input before limiting.
        float makeup = 1.f;
        // Largest output sample, as a fraction of full scale.
        float ceiling = 0.89f;
        // How far ahead peaks are seen: the gain's slope down before one.
        double lookAheadSeconds = 0.002;
        // Time for the gain to recover most (1 - 1/e) of the way back after a peak.
        double releaseSeconds = 0.08;
        int rate = 44100;
        int channels = 2;
    };

    explicit PeakLimiter(Settings settings);

    // In place, `frames` frames of Settings::channels interleaved samples; the output runs
    // latencyFrames() behind the input (silence at first).
    void process(std::int16_t* samples, std::size_t frames);

    std::size_t latencyFrames() const { return m_lookAhead; }
    // The gain last applied on top of the make-up gain (1 when not limiting).
    float gain() const { return m_gain; }

private:
    std::size_t m_channels;
    std::size_t m_lookAhead;
    float m_makeup;
    float m_ceiling; // in sample units
    float m_recover; // fraction of the way back to 1 gained per frame
    // Rings over the last m_lookAhead + 1 frames: the samples waiting to go out, and the
    // gain each frame allows; then the last m_lookAhead held gains, averaged into the gain.
    std::vector<std::int16_t> m_delay;
    std::vector<float> m_allowed;
    std::vector<float> m_held;
    std::size_t m_pos = 0;
    std::size_t m_heldPos = 0;
    float m_release = 1.f;
    float m_gain = 1.f;
};

} // namespace engine

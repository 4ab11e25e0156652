/*
 * Fades 16-bit sound buffers in place: the gain moves one step per frame towards its target, then
 * what is left of the buffer is scaled at the level reached. Nothing is kept between calls; the
 * caller holds the gain, so a ramp can run on across buffers.
 */
#include "platform/sdl/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::int16_t scaled(std::int16_t sample, float factor) {
    // Clamped before the cast, as a factor above 1 can leave the 16-bit range: 30000 at 1.5 is
    // 45000 and becomes 32767.
    const float v = std::nearbyint(float(sample) * factor);
    return std::int16_t(std::clamp(v, -32768.f, 32767.f));
}

} // namespace

bool GainRamp::apply(std::int16_t* samples, std::size_t frames, int channels, float& gain,
                     float target, float step, float scale) {
    const auto width = std::size_t(std::max(1, channels));
    std::size_t frame = 0;
    for (; frame < frames && gain != target; ++frame) {
        // Stopping exactly on the target lets the loop's float comparison end: from 0.9 towards 1
        // by 0.25 gives 1, not 1.15.
        gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
        std::int16_t* s = samples + frame * width;
        for (std::size_t c = 0; c < width; ++c) {
            s[c] = scaled(s[c], gain * scale);
        }
    }
    // The rest of the buffer at a steady gain; unity needs no work.
    const float factor = gain * scale;
    if (frame < frames && factor != 1.f) {
        std::int16_t* s = samples + frame * width;
        std::int16_t* end = samples + frames * width;
        for (; s != end; ++s) {
            *s = scaled(*s, factor);
        }
    }
    return gain == target;
}

float GainRamp::stepFor(double seconds, int rate) {
    const double frames = seconds * double(std::max(1, rate));
    // 0.01 seconds at 44100 is 441 frames, a step of 1/441; under one frame the step is the whole
    // range.
    return frames >= 1.0 ? float(1.0 / frames) : 1.f;
}

} // namespace engine

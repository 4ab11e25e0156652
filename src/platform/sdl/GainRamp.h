#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A gain that glides instead of jumping, applied to interleaved 16-bit samples: a sound
// that is stopped, paused or turned down mid-wave ends in a short slope, not a click.
class GainRamp {
public:
    // Scales each frame of `samples` (`frames` frames of `channels` samples) by
    // gain × scale, first moving `gain` towards `target` by at most `step` a frame. `gain`
    // is left where the ramp got to. Returns whether it ended on `target`.
    static bool apply(std::int16_t* samples, std::size_t frames, int channels, float& gain,
                      float target, float step, float scale);

    // The step that glides across the whole range 0..1 in `seconds` at `rate` frames a
    // second (a jump for 0 seconds).
    static float stepFor(double seconds, int rate);
};

} // namespace engine

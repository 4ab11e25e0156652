#include "platform/headless/ScriptClock.h"

#include <cmath>

namespace engine::headless {

std::uint64_t framesForSeconds(double seconds) {
    const double frames = seconds * kFramesPerSecond;
    const double whole = std::round(frames);
    // Script values are short decimals; 1e-6 of a frame is far below anything they express.
    // Snapping never goes down to 0, so a positive wait still takes a frame.
    if (std::fabs(frames - whole) < 1e-6 && (whole > 0 || frames <= 0)) {
        return static_cast<std::uint64_t>(whole);
    }
    return static_cast<std::uint64_t>(std::ceil(frames));
}

} // namespace engine::headless

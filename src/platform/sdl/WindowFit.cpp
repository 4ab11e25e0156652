/*
 * Works out the window size for a frame, shrinking it only when it overruns the display.
 */
#include "platform/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

WindowFit WindowFit::compute(int frameW, int frameH, int displayW, int displayH, double margin) {
    WindowFit fit{frameW, frameH, 1.0};
    if (frameW < 1 || frameH < 1 || displayW < 1 || displayH < 1) {
        return fit;
    }
    if (frameW <= displayW && frameH <= displayH) {
        return fit;
    }
    // The tighter axis decides: 1536 by 2048 on 1920 by 1080 at margin 0.9 takes min(1.125,
    // 0.4746), giving 729 by 972.
    fit.scale = std::min(margin * displayW / frameW, margin * displayH / frameH);
    fit.width = std::max(1, static_cast<int>(std::lround(frameW * fit.scale)));
    fit.height = std::max(1, static_cast<int>(std::lround(frameH * fit.scale)));
    return fit;
}

} // namespace engine::sdl

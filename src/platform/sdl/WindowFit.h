#pragma once

namespace engine::sdl {

// The window size for a frame of frameW by frameH pixels on a display whose usable area is
// displayW by displayH: the frame itself when it fits, otherwise the frame scaled down (the
// same factor on both axes) to fit `margin` of the area. The game still runs at the frame's
// size; the window only shows it smaller. An unknown display (sizes below 1) keeps the
// frame.
struct WindowFit {
    int width = 0;
    int height = 0;
    double scale = 1.0;

    static WindowFit compute(int frameW, int frameH, int displayW, int displayH,
                             double margin = 0.9);
};

} // namespace engine::sdl

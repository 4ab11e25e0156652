/*
 * Draws a scene into a cached canvas, either to save it as a PNG or for the drawing alone. Both
 * entry points get the canvas from one helper, which checks the size and reports failure through
 * `error`.
 */
#include "platform/sdl/OffscreenFrameCapture.h"

#include "platform/sdl/PngWriter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

OffscreenCanvas* OffscreenFrameCapture::canvasFor(const Size& framePixels, std::string& error) {
    // Clamping before rounding keeps huge sizes within int; the limits themselves, -1 and 1000000,
    // still fail the check below. A width of 479.6 becomes 480.
    const int w = static_cast<int>(std::lround(std::clamp(framePixels.width, -1.f, 1e6f)));
    const int h = static_cast<int>(std::lround(std::clamp(framePixels.height, -1.f, 1e6f)));
    // Frames beyond this would need gigabytes; no real surface is that large.
    constexpr int kMaxSide = 8192;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "frame size " + std::to_string(w) + "x" + std::to_string(h) + " cannot be drawn";
        return nullptr;
    }
    if (!m_canvas || m_canvas->width() != w || m_canvas->height() != h) {
        m_canvas = std::make_unique<OffscreenCanvas>(w, h);
    }
    if (!m_canvas->ok()) {
        error = "no offscreen canvas: " + m_canvas->error();
        // Dropped so that the next call tries afresh instead of finding the failed canvas with a
        // matching size.
        m_canvas.reset();
        return nullptr;
    }
    return m_canvas.get();
}

bool OffscreenFrameCapture::capture(Node* scene, const Size& framePixels,
                                    const std::string& pngPath, std::string& error) {
    OffscreenCanvas* canvas = canvasFor(framePixels, error);
    // With a null canvas `error` is already set and the writer is not reached.
    return canvas && PngWriter::write(pngPath, canvas->render(scene), &error);
}

bool OffscreenFrameCapture::draw(Node* scene, const Size& framePixels, std::string& error) {
    OffscreenCanvas* canvas = canvasFor(framePixels, error);
    if (!canvas) {
        return false;
    }
    canvas->renderer().drawScene(scene);
    return true;
}

} // namespace engine::sdl

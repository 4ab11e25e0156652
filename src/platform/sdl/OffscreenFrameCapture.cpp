#include "platform/sdl/OffscreenFrameCapture.h"

#include "platform/sdl/PngWriter.h"

#include <cmath>

namespace engine::sdl {

bool OffscreenFrameCapture::capture(Node* scene, const Size& framePixels,
                                    const std::string& pngPath, std::string& error) {
    const int w = static_cast<int>(std::lround(framePixels.width));
    const int h = static_cast<int>(std::lround(framePixels.height));
    // Frames beyond this would need gigabytes; no real surface is that large.
    constexpr int kMaxSide = 8192;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "frame size " + std::to_string(w) + "x" + std::to_string(h) + " cannot be drawn";
        return false;
    }
    if (!m_canvas || m_canvas->width() != w || m_canvas->height() != h) {
        m_canvas = std::make_unique<OffscreenCanvas>(w, h);
    }
    if (!m_canvas->ok()) {
        error = "no offscreen canvas: " + m_canvas->error();
        m_canvas.reset();
        return false;
    }
    return PngWriter::write(pngPath, m_canvas->render(scene), &error);
}

} // namespace engine::sdl

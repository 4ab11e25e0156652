/*
 * Keeps several offscreen canvases between calls and draws scenes into them, for saving as PNG or
 * for comparing the same scene drawn in different ways. Each entry point first gets a canvas of
 * the right size through one helper, which remakes it only when the size changes, then draws and,
 * where asked, reads the pixels back. Size and canvas failures are reported by return value, not
 * by exception.
 */
#include "platform/sdl/OffscreenFrameCapture.h"

#include "platform/sdl/PngWriter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// `canvas`, made or remade for `framePixels` as needed; null with `error` set.
OffscreenCanvas* fitted(std::unique_ptr<OffscreenCanvas>& canvas, const Size& framePixels,
                        std::string& error, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    // Clamped first so that a huge float still fits an int: 1e9 becomes 1000000 and is refused
    // below, while 767.6 rounds to 768.
    const int w = static_cast<int>(std::lround(std::clamp(framePixels.width, -1.f, 1e6f)));
    const int h = static_cast<int>(std::lround(std::clamp(framePixels.height, -1.f, 1e6f)));
    // Frames beyond this would need gigabytes; no real surface is that large.
    constexpr int kMaxSide = 8192;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "frame size " + std::to_string(w) + "x" + std::to_string(h) + " cannot be drawn";
        return nullptr;
    }
    // Only the size is compared, not the format, so each canvas member must be asked for in the
    // same format every time.
    if (!canvas || canvas->width() != w || canvas->height() != h) {
        canvas = std::make_unique<OffscreenCanvas>(w, h, format);
    }
    if (!canvas->ok()) {
        error = "no offscreen canvas: " + canvas->error();
        // Dropped so that the next call tries afresh; a failed canvas of the same size would
        // otherwise be found again and never remade.
        canvas.reset();
        return nullptr;
    }
    return canvas.get();
}

} // namespace

OffscreenCanvas* OffscreenFrameCapture::canvasFor(const Size& framePixels, std::string& error) {
    return fitted(m_canvas, framePixels, error);
}

bool OffscreenFrameCapture::drawBothWays(Node* scene, const Size& framePixels, Image& kept,
                                         Image& whole, std::string& error) {
    // A window's surface has no alpha: the format its frames are drawn in.
    OffscreenCanvas* a = fitted(m_kept, framePixels, error, SDL_PIXELFORMAT_RGB888);
    // The second canvas is tried only if the first worked, so `error` keeps the first failure and
    // one null check covers both.
    OffscreenCanvas* b = a ? fitted(m_whole, framePixels, error, SDL_PIXELFORMAT_RGB888) : nullptr;
    if (!b) {
        return false;
    }
    // Set on every call, since the canvas may have just been remade with a new renderer.
    b->renderer().setRetained(false);
    a->renderer().drawScene(scene);
    a->captureInto(kept);
    b->renderer().drawScene(scene);
    b->captureInto(whole);
    return true;
}

bool OffscreenFrameCapture::drawReference(Node* scene, const Size& framePixels, Image& frame) {
    // The reason for a failure ends here; the caller learns only that there is no frame.
    std::string error;
    OffscreenCanvas* canvas = fitted(m_reference, framePixels, error, SDL_PIXELFORMAT_RGB888);
    if (!canvas) {
        return false;
    }
    // No surface to draw into directly: every command goes through SDL.
    canvas->renderer().setDirectTarget({});
    canvas->renderer().drawScene(scene);
    canvas->captureInto(frame);
    return true;
}

bool OffscreenFrameCapture::capture(Node* scene, const Size& framePixels,
                                    const std::string& pngPath, std::string& error) {
    OffscreenCanvas* canvas = canvasFor(framePixels, error);
    // With no canvas nothing is written, and `error` already holds the helper's reason.
    return canvas && PngWriter::write(pngPath, canvas->render(scene), &error);
}

bool OffscreenFrameCapture::draw(Node* scene, const Size& framePixels, std::string& error) {
    OffscreenCanvas* canvas = canvasFor(framePixels, error);
    if (!canvas) {
        return false;
    }
    // The frame stays in the canvas that capture() and canvasFor() share, so the next draw there
    // replaces it.
    canvas->renderer().drawScene(scene);
    return true;
}

} // namespace engine::sdl

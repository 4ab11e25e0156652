#pragma once

#include "platform/launch/FrameCapture.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <memory>

namespace engine::sdl {

// The headless runner's `shot`: draws the scene with the software renderer into an
// offscreen canvas of the frame's size (made on first use, remade when the size changes)
// and writes it as a PNG. Needs no display.
class OffscreenFrameCapture final : public FrameCapture {
public:
    bool capture(Node* scene, const Size& framePixels, const std::string& pngPath,
                 std::string& error) override;
    bool draw(Node* scene, const Size& framePixels, std::string& error) override;
    bool drawBothWays(Node* scene, const Size& framePixels, Image& kept, Image& whole,
                      std::string& error) override;
    bool drawReference(Node* scene, const Size& framePixels, Image& frame) override;

private:
    // The canvas for `framePixels`, made or remade as needed; null with `error` set.
    OffscreenCanvas* canvasFor(const Size& framePixels, std::string& error);

    std::unique_ptr<OffscreenCanvas> m_canvas;
    // The frame check's pair: one keeping what it can between frames, one drawing whole.
    std::unique_ptr<OffscreenCanvas> m_kept;
    std::unique_ptr<OffscreenCanvas> m_whole;
    // The same frame drawn by SDL's software renderer itself.
    std::unique_ptr<OffscreenCanvas> m_reference;
};

} // namespace engine::sdl

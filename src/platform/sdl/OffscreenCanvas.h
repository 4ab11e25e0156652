#pragma once

#include "engine/textures/Image.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

// A render target in memory, so frames can be made without any display: an RGBA surface
// the renderer draws straight into with the canvas, effects included (SDL's software
// renderer on it draws only what the canvas cannot: pictures only a device holds). Not
// copyable; the SDL objects live as long as it does.
class OffscreenCanvas {
public:
    // A canvas of width by height pixels in `format` (a 32-bit one; RGBA32 unless a
    // window's format is to be mimicked). Check ok(): sizes below 1 or a refused surface
    // leave it unusable (error() says why).
    OffscreenCanvas(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA32);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return m_renderer != nullptr; }
    const std::string& error() const { return m_error; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The renderer drawing into this canvas; valid while ok().
    SdlRenderer& renderer() { return *m_sdlRenderer; }
    // Draws `scene` with the current engine's director view and returns the frame.
    Image render(Node* scene);
    // The canvas as it is now: RGBA8 whatever its format, top row first (alpha is 255 where
    // anything opaque or the clear colour was drawn).
    Image capture();
    // The same into `image`, whose memory is reused when it is large enough.
    void captureInto(Image& image);

private:
    int m_width;
    int m_height;
    std::string m_error;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_sdlRenderer;
};

} // namespace engine::sdl

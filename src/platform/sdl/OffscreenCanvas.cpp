/*
 * Draws scenes into a surface in memory and reads them back as RGBA pictures. The constructor
 * builds a chain of surface, SDL renderer on it and engine renderer on that, and the destructor
 * takes it down in reverse. Drawing and reading back are separate steps, so a caller can draw
 * through the renderer and capture later.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include <cstring>

namespace engine::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height, Uint32 format)
    : m_width(width), m_height(height) {
    if (width < 1 || height < 1) {
        m_error = "canvas size must be at least 1x1";
        return;
    }
    // By default the engine's own byte order, so a capture is a plain copy.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (!m_surface) {
        m_error = SDL_GetError();
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        m_error = SDL_GetError();
        // Each failure leaves both pointers null, so ok() need only look at the renderer and the
        // destructor has nothing to free twice.
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
        return;
    }
    m_sdlRenderer = std::make_unique<SdlRenderer>(m_renderer, format);
    // The lambda holds a copy of the raw pointer, not of this object; it stays valid because the
    // destructor drops the engine renderer before freeing the surface.
    SDL_Surface* surface = m_surface;
    m_sdlRenderer->setDirectTarget([surface] { return surface; });
}

OffscreenCanvas::~OffscreenCanvas() {
    // Device textures belong to the SDL renderer: drop them first.
    m_sdlRenderer.reset();
    // The SDL renderer draws into the surface, so it has to go first.
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface) {
        SDL_FreeSurface(m_surface);
    }
}

Image OffscreenCanvas::render(Node* scene) {
    if (!ok()) {
        return {};
    }
    m_sdlRenderer->drawScene(scene);
    return capture();
}

Image OffscreenCanvas::capture() {
    Image image;
    captureInto(image);
    return image;
}

void OffscreenCanvas::captureInto(Image& image) {
    if (!ok()) {
        // An unusable canvas empties the picture, so a reused one can't pass off its previous
        // frame as new.
        image = {};
        return;
    }
    // The software renderer queues commands until asked for the result.
    SDL_RenderFlush(m_renderer);
    image.width = m_width;
    image.height = m_height;
    image.rgba.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    SDL_LockSurface(m_surface);
    const auto* src = static_cast<const std::uint8_t*>(m_surface->pixels);
    // Copied row by row because the surface's pitch may be larger than the picture's packed row,
    // which is 4 bytes times the width: 3072 for 768 pixels.
    if (m_surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        for (int y = 0; y < m_height; ++y) {
            std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                        src + static_cast<std::size_t>(m_surface->pitch) *
                                  static_cast<std::size_t>(y),
                        row);
        }
    } else {
        SDL_ConvertPixels(m_width, m_height, m_surface->format->format, src, m_surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), static_cast<int>(row));
    }
    SDL_UnlockSurface(m_surface);
}

} // namespace engine::sdl

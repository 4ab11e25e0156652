#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine::sdl {

// 32-bit pixels in memory, `pitch` pixels from the start of one row to the next.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

struct ConstPixelView {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// A triangle corner: where it lands (x, y, target pixels, y down), where it samples the
// source (u, v, source pixels) and a colour multiplied with what it samples.
struct RasterVertex {
    float x = 0.f;
    float y = 0.f;
    float u = 0.f;
    float v = 0.f;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Fills textured triangles in memory: the source sampled at the nearest pixel, written
// over what is there (no blending), only at pixels whose centres lie inside the triangle
// and the clip. Both pictures are in the same 32-bit `format`.
//
// SDL's own software rasteriser divides per pixel and walks the whole bounding box of
// every triangle; grids of a full-window picture made that the larger part of a frame.
class SoftwareRaster {
public:
    explicit SoftwareRaster(Uint32 format);

    void triangle(const PixelView& target, const SDL_Rect& clip, const ConstPixelView& source,
                  const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) const;

    // `count` pixels copied with their alpha scaled by `alpha` (a faded copy at 1:1).
    void copyFaded(const std::uint32_t* from, std::uint32_t* to, int count,
                   std::uint8_t alpha) const;

    // One pixel of the format with these channels.
    std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const;

private:
    // How the sampled pixel is coloured: as it is, its alpha alone scaled, every channel
    // by one colour, or by a colour blended across the triangle.
    enum class Tint { None, Alpha, Flat, Smooth };

    template <Tint T>
    void fill(const PixelView& target, const SDL_Rect& clip, const ConstPixelView& source,
              const RasterVertex* v) const;

    int m_shift[4] = {0, 8, 16, 24}; // r, g, b, a
};

} // namespace engine::sdl

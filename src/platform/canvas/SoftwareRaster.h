#pragma once

#include "platform/canvas/PixelBlend.h"

#include "engine/render/BlendMode.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine::canvas {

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

// Draws triangles in memory, the source sampled at the nearest pixel, or bilinearly where
// drawTriangles is asked to. Both pictures are in the same 32-bit `format`.
//
// SDL's own software rasteriser divides per pixel and walks the whole bounding box of
// every triangle; grids of a full-window picture made that the larger part of a frame, and
// turned sprites and particles cost it several times more than a frame has.
class SoftwareRaster {
public:
    explicit SoftwareRaster(const PixelLayout& layout);

    // Fills one textured triangle written over what is there (no blending), at pixels
    // whose centres lie inside the triangle or on its edges, and inside the clip.
    void triangle(const PixelView& target, const PixelRect& clip, const ConstPixelView& source,
                  const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) const;

    // Triangles of `vertices` drawn with `mode` (NONE, BLEND, ADD, MOD, MUL, composed as
    // blendPixel does) inside `clip`. Each corner's colour multiplies what is sampled,
    // blended across the triangle where the corners differ. `source` null: the corner
    // colours alone. `opaque`: the source's alpha byte is taken as 255. `indices` in
    // threes (a triangle with an index out of range is left out); none: `vertices` in
    // threes. A pixel belongs to a triangle when its centre lies inside, or on a top or a
    // left edge, so triangles sharing an edge cover each pixel along it once.
    // `reach`, when given, is the clip the triangles are drawn whole within, and `clip` a
    // part of it: the pixels inside `clip` come out exactly as drawing them within `reach`
    // makes them (a picture mended piece by piece). `smooth`: the source sampled between
    // the four pixels nearest (bilinear, clamped at its edges as a GPU's texture is), else
    // at the nearest one.
    void drawTriangles(const PixelView& target, const PixelRect& clip, const ConstPixelView* source,
                       bool opaque, const RasterVertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode mode,
                       const PixelRect* reach = nullptr, bool smooth = false) const;

    // How drawTriangles groups the same triangles into shapes: `out` gets one entry a
    // triangle, the number of triangles the shape beginning there covers (1, or 2 for a
    // picture's two triangles drawn as one parallelogram), 0 for a triangle taken into the
    // shape before it or left out. Drawing a subset that keeps each shape whole (in order)
    // fills its pixels as drawing the whole list does.
    void shapes(const RasterVertex* vertices, int vertexCount, const int* indices, int indexCount,
                bool textured, std::vector<std::uint8_t>& out) const;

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
    void fill(const PixelView& target, const PixelRect& clip, const ConstPixelView& source,
              const RasterVertex* v) const;

    int m_shift[4] = {0, 8, 16, 24}; // r, g, b, a
    // The format's channels for blended drawing (its unused byte as alpha, if it has none).
    PixelLayout m_layout;
};

} // namespace engine::canvas

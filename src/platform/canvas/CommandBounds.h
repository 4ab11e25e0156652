#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"

#include <cstdint>

namespace engine::canvas {

// The corners' box of one triangle (x0, y0)-(x1, y1); empty (x0 > x1) when none of its
// indices is in range.
struct TriangleBox {
    float x0 = 1e30f;
    float y0 = 1e30f;
    float x1 = -1e30f;
    float y1 = -1e30f;
    bool empty() const { return x0 > x1 || y0 > y1; }
};

// Whole pixels around (x0, y0)-(x1, y1), a pixel's margin for the rasteriser's rounding;
// coordinates beyond a million pixels (or not numbers) are held at that limit.
PixelRect pixelBox(float x0, float y0, float x1, float y1);

// The box of the triangle whose indices start at `k` of `idx`, into `count` vertices.
TriangleBox triangleBox(const DrawVertex* v, std::uint32_t count, const int* idx, std::size_t k);

// The pixels command `c` of `list` may touch (target pixels), not cut to anything; a
// clear touches `all`.
PixelRect boundsOf(const DrawList& list, const DrawCommand& c, const PixelRect& all);

} // namespace engine::canvas

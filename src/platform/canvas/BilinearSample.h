#pragma once

#include "engine/render/PixelRect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine::canvas {

// Bytes of four pixels weighted in 8-bit steps (wx, wy from 0 to 256), rounded to nearest.
inline std::uint32_t blend4(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                            std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t a = (p00 >> shift) & 0xffu, b = (p10 >> shift) & 0xffu;
        const std::uint32_t c = (p01 >> shift) & 0xffu, d = (p11 >> shift) & 0xffu;
        const std::uint32_t top = a * (256 - wx) + b * wx;
        const std::uint32_t bottom = c * (256 - wx) + d * wx;
        const std::uint32_t v = (top * (256 - wy) + bottom * wy + 32768u) >> 16;
        out |= v << shift;
    }
    return out;
}

// The picture at (u, v), in its pixels: the four pixels whose centres are nearest blended
// by how close each is, those outside `bounds` taken from its edge (as a GPU's clamped
// texture does). `bounds` must lie inside the picture; channels are bytes handled alike.
inline std::uint32_t bilinearSample(const std::uint32_t* pixels, std::ptrdiff_t pitch,
                                    const PixelRect& bounds, float u, float v) {
    const float fu = u - 0.5f, fv = v - 0.5f;
    const float bu = std::floor(fu), bv = std::floor(fv);
    const auto wx = static_cast<std::uint32_t>(std::clamp((fu - bu) * 256.f, 0.f, 256.f));
    const auto wy = static_cast<std::uint32_t>(std::clamp((fv - bv) * 256.f, 0.f, 256.f));
    const int lastX = bounds.x + bounds.w - 1, lastY = bounds.y + bounds.h - 1;
    const int x0 = static_cast<int>(bu), y0 = static_cast<int>(bv);
    const int xa = std::clamp(x0, bounds.x, lastX), xb = std::clamp(x0 + 1, bounds.x, lastX);
    const std::ptrdiff_t ya = std::clamp(y0, bounds.y, lastY) * pitch;
    const std::ptrdiff_t yb = std::clamp(y0 + 1, bounds.y, lastY) * pitch;
    return blend4(pixels[ya + xa], pixels[ya + xb], pixels[yb + xa], pixels[yb + xb], wx, wy);
}

} // namespace engine::canvas

#pragma once

#include "engine/render/PixelRect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine::canvas {

// Bytes of four pixels weighted in 8-bit steps (wx, wy from 0 to 256), rounded to nearest.
// Two channels at a time, each in 32 bits of its own: the sums stay under 2^24.
inline std::uint32_t blend4(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                            std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
    constexpr std::uint64_t kLanes = 0x000000ff000000ffull;
    constexpr std::uint64_t kHalf = 0x0000800000008000ull;
    const auto even = [](std::uint64_t p) { return (p & 0xffu) | (p & 0xff0000u) << 16; };
    const auto odd = [](std::uint64_t p) { return (p >> 8 & 0xffu) | (p & 0xff000000u) << 8; };
    const std::uint64_t ix = 256 - wx, iy = 256 - wy;
    const auto mix = [&](std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
        const std::uint64_t top = a * ix + b * wx, bottom = c * ix + d * wx;
        return (top * iy + bottom * wy + kHalf) >> 16 & kLanes;
    };
    const std::uint64_t e = mix(even(p00), even(p10), even(p01), even(p11));
    const std::uint64_t o = mix(odd(p00), odd(p10), odd(p01), odd(p11));
    return static_cast<std::uint32_t>(e | e >> 16 | o << 8 | o >> 8);
}

// Where a sample at (u, v) source pixels falls among the pixels' centres, in 256ths of a
// pixel: the centre of pixel x is at x * 256.
inline int bilinearStep(float u) {
    return static_cast<int>(std::floor(std::clamp((u - 0.5f) * 256.f, -1.0e9f, 1.0e9f)));
}

// The picture at (u, v) in 256ths from its first pixel's centre (bilinearStep): the four
// pixels whose centres are nearest blended by how close each is, those outside `bounds`
// taken from its edge (as a GPU's clamped texture does). `bounds` lies inside the picture;
// channels are bytes handled alike.
inline std::uint32_t bilinearSample(const std::uint32_t* pixels, std::ptrdiff_t pitch,
                                    const PixelRect& bounds, int u, int v) {
    const auto wx = static_cast<std::uint32_t>(u & 0xff);
    const auto wy = static_cast<std::uint32_t>(v & 0xff);
    const int x0 = u >> 8, y0 = v >> 8;
    const int lastX = bounds.x + bounds.w - 1, lastY = bounds.y + bounds.h - 1;
    const int xa = std::clamp(x0, bounds.x, lastX), xb = std::clamp(x0 + 1, bounds.x, lastX);
    const std::ptrdiff_t ya = std::clamp(y0, bounds.y, lastY) * pitch;
    const std::ptrdiff_t yb = std::clamp(y0 + 1, bounds.y, lastY) * pitch;
    return blend4(pixels[ya + xa], pixels[ya + xb], pixels[yb + xa], pixels[yb + xb], wx, wy);
}

} // namespace engine::canvas

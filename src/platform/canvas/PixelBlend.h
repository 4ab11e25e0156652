#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/ByteProduct.h"

#include <cstdint>

namespace engine::canvas {

// Where each channel of a 32-bit pixel sits (bit shifts). Pictures and the target they are
// drawn on share one layout, so drawing never swaps channels. In a format without alpha
// (XRGB) `a` is the unused byte: what is read there is ignored for opaque pictures.
struct PixelLayout {
    int r = 0;
    int g = 8;
    int b = 16;
    int a = 24;
    // Whether `a` holds a real alpha channel, not a spare byte (XRGB).
    bool hasAlpha = true;

    std::uint32_t pack(std::uint32_t r8, std::uint32_t g8, std::uint32_t b8,
                       std::uint32_t a8) const {
        return r8 << r | g8 << g | b8 << b | a8 << a;
    }
};

// One destination pixel after a source pixel with channels (r, g, b, a), already tinted
// and faded, is drawn over it with `mode`, as SDL composes on its software renderer:
//   BLEND: rgb = s * sa + d * (1 - sa), a = sa + da * (1 - sa)
//   ADD:   rgb = min(s * sa + d, 1),    a = da
//   MOD:   rgb = s * d,                 a = da
//   MUL:   rgb = s * d + d * (1 - sa),  a = da
//   NONE:  the source as it is.
// Loops that must be fast do the same per channel on whole rows; this is the reference.
// SDL's own untinted BLEND of a picture with per-pixel alpha rounds its own way (up to 2
// lower per channel); everything else here is what SDL computes.
inline std::uint32_t blendPixel(std::uint32_t dst, std::uint32_t r, std::uint32_t g,
                                std::uint32_t b, std::uint32_t a, BlendMode mode,
                                const PixelLayout& layout) {
    const std::uint32_t dr = (dst >> layout.r) & 0xffu;
    const std::uint32_t dg = (dst >> layout.g) & 0xffu;
    const std::uint32_t db = (dst >> layout.b) & 0xffu;
    const std::uint32_t da = (dst >> layout.a) & 0xffu;
    switch (mode) {
    case BlendMode::None:
        return layout.pack(r, g, b, a);
    case BlendMode::Add: {
        const auto add = [a](std::uint32_t s, std::uint32_t d) {
            const std::uint32_t v = mul8(s, a) + d;
            return v > 255u ? 255u : v;
        };
        return layout.pack(add(r, dr), add(g, dg), add(b, db), da);
    }
    case BlendMode::Mod:
        return layout.pack(mul8(r, dr), mul8(g, dg), mul8(b, db), da);
    case BlendMode::Mul: {
        const auto mul = [a](std::uint32_t s, std::uint32_t d) {
            const std::uint32_t v = mul8(s, d) + mul8(d, 255u - a);
            return v > 255u ? 255u : v;
        };
        return layout.pack(mul(r, dr), mul(g, dg), mul(b, db), da);
    }
    default: {
        const std::uint32_t keep = 255u - a;
        return layout.pack(mul8(r, a) + mul8(dr, keep), mul8(g, a) + mul8(dg, keep),
                           mul8(b, a) + mul8(db, keep), a + mul8(da, keep));
    }
    }
}

} // namespace engine::canvas

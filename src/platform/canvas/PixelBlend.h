#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine::sdl {

// Where each channel of a 32-bit pixel sits (bit shifts). Pictures and the target they are
// drawn on share one layout, so drawing never swaps channels. In a format without alpha
// (XRGB) `a` is the unused byte: what is read there is ignored for opaque pictures.
struct PixelLayout {
    int r = 0;
    int g = 8;
    int b = 16;
    int a = 24;

    // The layout of a 32-bit SDL format; RGBA32's for anything else.
    static PixelLayout of(Uint32 format) {
        int bpp = 0;
        Uint32 mr = 0, mg = 0, mb = 0, ma = 0;
        PixelLayout layout;
        if (!SDL_PixelFormatEnumToMasks(format, &bpp, &mr, &mg, &mb, &ma) || bpp != 32 || !mr ||
            !mg || !mb) {
            return layout;
        }
        const auto shift = [](Uint32 mask) {
            int s = 0;
            while (mask && !(mask & 1u)) {
                mask >>= 1;
                ++s;
            }
            return s;
        };
        layout.r = shift(mr);
        layout.g = shift(mg);
        layout.b = shift(mb);
        // The alpha byte, or the one byte no colour uses.
        layout.a = ma ? shift(ma) : 48 - layout.r - layout.g - layout.b;
        return layout;
    }

    std::uint32_t pack(std::uint32_t r8, std::uint32_t g8, std::uint32_t b8,
                       std::uint32_t a8) const {
        return r8 << r | g8 << g | b8 << b | a8 << a;
    }
};

// x * y / 255 for bytes, rounded down as SDL's software blits round (their tinted, faded,
// added and modulated results are matched bit for bit). Exact for every product of bytes.
inline std::uint32_t mul8(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y;
    return (t + 1 + (t >> 8)) >> 8;
}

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
                                std::uint32_t b, std::uint32_t a, SDL_BlendMode mode,
                                const PixelLayout& layout) {
    const std::uint32_t dr = (dst >> layout.r) & 0xffu;
    const std::uint32_t dg = (dst >> layout.g) & 0xffu;
    const std::uint32_t db = (dst >> layout.b) & 0xffu;
    const std::uint32_t da = (dst >> layout.a) & 0xffu;
    switch (mode) {
    case SDL_BLENDMODE_NONE:
        return layout.pack(r, g, b, a);
    case SDL_BLENDMODE_ADD: {
        const auto add = [a](std::uint32_t s, std::uint32_t d) {
            const std::uint32_t v = mul8(s, a) + d;
            return v > 255u ? 255u : v;
        };
        return layout.pack(add(r, dr), add(g, dg), add(b, db), da);
    }
    case SDL_BLENDMODE_MOD:
        return layout.pack(mul8(r, dr), mul8(g, dg), mul8(b, db), da);
    case SDL_BLENDMODE_MUL: {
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

} // namespace engine::sdl

/*
 * Fills textured, tinted triangles in 32-bit pixel memory on the CPU, replacing target pixels
 * rather than blending with them. The constructor turns a pixel format into channel shifts, which
 * the other methods use to take pixels apart and put them together. triangle() picks the cheapest
 * tint variant the corner colours allow and passes on to fill(), which finds a span for each row
 * from the three edges and steps the texture position, and the colour where it varies, along it.
 */
#include "platform/sdl/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

int shiftOf(Uint32 mask) {
    int shift = 0;
    // The test for zero keeps a missing channel from looping forever; it gives 0. A mask of
    // 0x00FF0000 gives 16.
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// x * y / 255, rounded, for bytes.
std::uint32_t mul8(std::uint32_t x, std::uint32_t y) {
    // Avoids a division: 200 * 100 gives 20128, then (20128 + 78) >> 8 = 78, as 20000 / 255 is
    // 78.4. Multiplying by 255 returns the other value unchanged.
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// An attribute that varies linearly over the triangle: its value at the first corner
// and its change per pixel along x and y.
struct Plane {
    float at0, dx, dy;

    float at(float x, float y, const RasterVertex& v0) const {
        return at0 + dx * (x - v0.x) + dy * (y - v0.y);
    }
};

} // namespace

SoftwareRaster::SoftwareRaster(Uint32 format) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    // Only 32-bit formats with an alpha channel set the shifts; others leave them as they were
    // initialised.
    if (SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) && bpp == 32 && a) {
        m_shift[0] = shiftOf(r);
        m_shift[1] = shiftOf(g);
        m_shift[2] = shiftOf(b);
        m_shift[3] = shiftOf(a);
    }
}

std::uint32_t SoftwareRaster::pack(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a) const {
    // Widened before shifting, since 255 << 24 would not fit a signed int.
    return static_cast<std::uint32_t>(r) << m_shift[0] |
           static_cast<std::uint32_t>(g) << m_shift[1] |
           static_cast<std::uint32_t>(b) << m_shift[2] |
           static_cast<std::uint32_t>(a) << m_shift[3];
}

void SoftwareRaster::copyFaded(const std::uint32_t* from, std::uint32_t* to, int count,
                               std::uint8_t alpha) const {
    const std::uint32_t mask = 0xffu << m_shift[3];
    for (int i = 0; i < count; ++i) {
        const std::uint32_t px = from[i];
        // Colour channels pass through unscaled, so the pixels are treated as not premultiplied.
        // An alpha of 255 faded by 128 becomes 128.
        to[i] = (px & ~mask) | mul8((px >> m_shift[3]) & 0xffu, alpha) << m_shift[3];
    }
}

void SoftwareRaster::triangle(const PixelView& target, const SDL_Rect& clip,
                              const ConstPixelView& source, const RasterVertex& a,
                              const RasterVertex& b, const RasterVertex& c) const {
    if (!source.pixels || source.width < 1 || source.height < 1 || !target.pixels) {
        return;
    }
    const RasterVertex v[3] = {a, b, c};
    const auto same = [](const RasterVertex& p, const RasterVertex& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    // Goes from the most general case to the cheapest. Three white corners with alpha 128 need
    // only the alpha step, while three equal red ones need all four channels multiplied.
    if (!same(a, b) || !same(a, c)) {
        fill<Tint::Smooth>(target, clip, source, v);
    } else if (a.r != 255 || a.g != 255 || a.b != 255) {
        fill<Tint::Flat>(target, clip, source, v);
    } else if (a.a != 255) {
        fill<Tint::Alpha>(target, clip, source, v);
    } else {
        fill<Tint::None>(target, clip, source, v);
    }
}

template <SoftwareRaster::Tint T>
void SoftwareRaster::fill(const PixelView& target, const SDL_Rect& clip,
                          const ConstPixelView& source, const RasterVertex* v) const {
    // Twice the signed area; the sign tells which way round the corners run. Every gradient is
    // divided by it, so slivers near zero are left out.
    const float area =
        (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
    if (!(std::fabs(area) > 1e-6f)) {
        return; // also not a number
    }
    // Solves for the gradient that meets all three corners. With corners (0,0), (10,0), (0,10) and
    // values 0, 1, 0, the area is 100, dx is 0.1 and dy is 0.
    const auto plane = [&](float f0, float f1, float f2) {
        return Plane{f0, ((f1 - f0) * (v[2].y - v[0].y) - (f2 - f0) * (v[1].y - v[0].y)) / area,
                     ((f2 - f0) * (v[1].x - v[0].x) - (f1 - f0) * (v[2].x - v[0].x)) / area};
    };
    const Plane pu = plane(v[0].u, v[1].u, v[2].u);
    const Plane pv = plane(v[0].v, v[1].v, v[2].v);
    Plane pc[4]{};
    if constexpr (T == Tint::Smooth) {
        pc[0] = plane(v[0].r, v[1].r, v[2].r);
        pc[1] = plane(v[0].g, v[1].g, v[2].g);
        pc[2] = plane(v[0].b, v[1].b, v[2].b);
        pc[3] = plane(v[0].a, v[1].a, v[2].a);
    }
    // The first corner speaks for all three in the flat and alpha variants, which are chosen only
    // when the corners agree.
    const std::uint32_t flat[4] = {v[0].r, v[0].g, v[0].b, v[0].a};
    const std::uint32_t alphaMask = 0xffu << m_shift[3];

    const int left = std::max(clip.x, 0);
    // Inclusive, hence the - 1: a clip of x 0 and width 10 ends at column 9.
    const int right = std::min(clip.x + clip.w, target.width) - 1;
    const int top = std::max(clip.y, 0);
    const int bottom = std::min(clip.y + clip.h, target.height) - 1;
    const float minY = std::min({v[0].y, v[1].y, v[2].y});
    const float maxY = std::max({v[0].y, v[1].y, v[2].y});
    // Rows whose pixel centres lie within the triangle's height.
    const int y0 = std::max(top, static_cast<int>(std::ceil(std::max(minY - 0.5f, -1.0e6f))));
    // A triangle from y 2 to 5 covers rows 2 to 4, with centres 2.5 to 4.5. The cap keeps a very
    // large corner value within range for the cast to int.
    const int y1 = std::min(bottom, static_cast<int>(std::floor(std::min(maxY - 0.5f, 1.0e6f))));
    // Flips the edge tests for the opposite winding, so both orientations are filled.
    const float side = area > 0.f ? 1.f : -1.f;
    const int su = source.width - 1, sv = source.height - 1;

    for (int y = y0; y <= y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // Inside every edge p -> q: side * cross(q - p, c - p) >= 0, linear in x.
        float xl = -1.0e7f, xr = 1.0e7f;
        bool empty = false;
        for (int e = 0; e < 3 && !empty; ++e) {
            const RasterVertex& p = v[e];
            const RasterVertex& q = v[(e + 1) % 3];
            // The edge test written as ka * x + kb >= 0. A positive ka bounds the row on the left,
            // a negative one on the right; a horizontal edge has ka 0 and lets the whole row in or
            // out by the sign of kb.
            const float ka = -side * (q.y - p.y);
            const float kb = side * ((q.x - p.x) * (yc - p.y) + (q.y - p.y) * p.x);
            if (ka > 0.f) {
                xl = std::max(xl, -kb / ka);
            } else if (ka < 0.f) {
                xr = std::min(xr, -kb / ka);
            } else if (kb < 0.f) {
                empty = true;
            }
        }
        if (empty || xl > xr) {
            continue;
        }
        // Keeps pixels whose centres lie in the span: 2.3 to 6.4 gives columns 2 to 5. A centre
        // exactly on an edge counts as inside, so triangles sharing that edge both write it and
        // the later one stays.
        const int x0 = std::max(left, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(right, static_cast<int>(std::floor(xr - 0.5f)));
        if (x0 > x1) {
            continue;
        }
        const float xc = static_cast<float>(x0) + 0.5f;
        // Computed in full at the first centre of each row and then only added to, so rounding
        // errors do not carry over from row to row.
        float u = pu.at(xc, yc, v[0]);
        float w = pv.at(xc, yc, v[0]);
        float col[4]{};
        if constexpr (T == Tint::Smooth) {
            for (int k = 0; k < 4; ++k) {
                col[k] = pc[k].at(xc, yc, v[0]);
            }
        }
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = x0; x <= x1; ++x) {
            // Takes the nearest texel by dropping the fraction. The clamp covers positions on or
            // just past the border: u = 64 in a source 64 wide reads column 63.
            const int sx = std::clamp(static_cast<int>(u), 0, su);
            const int sy = std::clamp(static_cast<int>(w), 0, sv);
            std::uint32_t px = source.pixels[static_cast<std::ptrdiff_t>(sy) * source.pitch + sx];
            // The variant is settled at compile time, so the pixel loop carries no test for it.
            if constexpr (T == Tint::Alpha) {
                px = (px & ~alphaMask) | mul8((px >> m_shift[3]) & 0xffu, flat[3]) << m_shift[3];
            } else if constexpr (T == Tint::Flat) {
                std::uint32_t mixed = 0;
                for (int k = 0; k < 4; ++k) {
                    mixed |= mul8((px >> m_shift[k]) & 0xffu, flat[k]) << m_shift[k];
                }
                px = mixed;
            } else if constexpr (T == Tint::Smooth) {
                std::uint32_t mixed = 0;
                for (int k = 0; k < 4; ++k) {
                    // Stepping can drift slightly outside the byte range, and a negative float
                    // must not be cast to unsigned.
                    const auto tint = static_cast<std::uint32_t>(std::clamp(col[k], 0.f, 255.f));
                    mixed |= mul8((px >> m_shift[k]) & 0xffu, tint) << m_shift[k];
                    col[k] += pc[k].dx;
                }
                px = mixed;
            }
            out[x] = px;
            u += pu.dx;
            w += pv.dx;
        }
    }
}

} // namespace engine::sdl

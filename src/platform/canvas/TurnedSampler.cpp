#include "platform/canvas/TurnedSampler.h"

#include "engine/render/ByteProduct.h"
#include "platform/canvas/BilinearSample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine::canvas {

namespace {

// Each byte of `p` multiplied by the same byte of `tint`.
std::uint32_t tinted(std::uint32_t p, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= mul8((p >> shift) & 0xffu, (tint >> shift) & 0xffu) << shift;
    }
    return out;
}

// The pixels [first, last) of a row whose centres may fall inside the turned rect: where
// `at + step * x` stays within [lo, hi) for both axes, one pixel wider each way for the
// rounding (each pixel is tested exactly after).
void rowRange(float at, float step, float lo, float hi, int width, int& first, int& last) {
    if (step == 0.f) {
        if (!(at >= lo && at < hi)) {
            first = last = 0;
        }
        return;
    }
    float a = (lo - at) / step, b = (hi - at) / step;
    if (a > b) {
        std::swap(a, b);
    }
    const float from = std::max(static_cast<float>(first), std::floor(a) - 1.f);
    const float to = std::min(static_cast<float>(last), std::ceil(b) + 2.f);
    first = static_cast<int>(std::clamp(from, 0.f, static_cast<float>(width)));
    last = static_cast<int>(std::clamp(to, 0.f, static_cast<float>(width)));
}

} // namespace

void TurnedSampler::fill(const PixelView& target, const ConstPixelView& source, const Turn& t) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) {
        return;
    }
    for (int y = 0; y < target.height; ++y) {
        std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, target.width,
                    0u);
    }
    const PixelRect& r = t.src;
    if (!source.pixels || r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > source.width ||
        r.y + r.h > source.height || !(t.width > 0.f) || !(t.height > 0.f)) {
        return;
    }
    const float hw = t.width * 0.5f, hh = t.height * 0.5f;
    // Source pixels per target pixel along the rect's own axes, mirrored as asked.
    const float su = static_cast<float>(r.w) / t.width * (t.flipX ? -1.f : 1.f);
    const float sv = static_cast<float>(r.h) / t.height * (t.flipY ? -1.f : 1.f);
    const float u0 = t.flipX ? static_cast<float>(r.x + r.w) : static_cast<float>(r.x);
    const float v0 = t.flipY ? static_cast<float>(r.y + r.h) : static_cast<float>(r.y);
    const int lastX = r.x + r.w - 1, lastY = r.y + r.h - 1;
    const bool tint = t.tint != 0xffffffffu;
    const auto at = [&](int x, int y) {
        return source.pixels[static_cast<std::ptrdiff_t>(y) * source.pitch + x];
    };
    for (int y = 0; y < target.height; ++y) {
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        const float dy = static_cast<float>(y) + 0.5f - t.centreY;
        // Back from the turn into the rect's own axes, its centre at 0: at pixel x,
        // lx = lx0 + cos * x and ly = ly0 - sin * x.
        const float dx0 = 0.5f - t.centreX;
        const float lx0 = dx0 * t.cos + dy * t.sin;
        const float ly0 = dy * t.cos - dx0 * t.sin;
        int first = 0, last = target.width;
        rowRange(lx0, t.cos, -hw, hw, target.width, first, last);
        rowRange(ly0, -t.sin, -hh, hh, target.width, first, last);
        for (int x = first; x < last; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - t.centreX;
            const float lx = dx * t.cos + dy * t.sin;
            const float ly = dy * t.cos - dx * t.sin;
            if (!(lx >= -hw && lx < hw && ly >= -hh && ly < hh)) {
                continue;
            }
            const float u = u0 + (lx + hw) * su;
            const float v = v0 + (ly + hh) * sv;
            std::uint32_t px = 0;
            if (!t.linear) {
                const int sx = std::clamp(static_cast<int>(std::floor(u)), r.x, lastX);
                const int sy = std::clamp(static_cast<int>(std::floor(v)), r.y, lastY);
                px = at(sx, sy);
            } else {
                px = bilinearSample(source.pixels, source.pitch, r, bilinearStep(u),
                                    bilinearStep(v));
            }
            out[x] = tint ? tinted(px, t.tint) : px;
        }
    }
}

} // namespace engine::canvas

#include "platform/canvas/SoftwareRaster.h"

#include "platform/canvas/BilinearSample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::canvas {

namespace {

// An attribute that varies linearly over the triangle: its value at the first corner
// and its change per pixel along x and y.
struct Plane {
    float at0, dx, dy;

    float at(float x, float y, const RasterVertex& v0) const {
        return at0 + dx * (x - v0.x) + dy * (y - v0.y);
    }
};

// Blended triangles: values stepped across a span in fixed point, 16 bits of fraction.
constexpr int kFrac = 16;
constexpr float kOne = 65536.f;

// NaN goes to `lo`. Without branches: std::max(lo, x) is lo unless lo < x.
float clampTo(float x, float lo, float hi) {
    return std::min(std::max(lo, x), hi);
}

// The smallest whole number at or above `x`, for x well inside int's range.
int ceilOf(float x) {
    const int i = static_cast<int>(x);
    return i + (static_cast<float>(i) < x ? 1 : 0);
}

// A value stepped across a span: at its first pixel, and its change per pixel. Both ends
// are kept inside [0, max], so every pixel between is too and nothing is clamped per pixel.
struct Ramp {
    std::int64_t at = 0;
    std::int64_t step = 0;

    // What every span of a triangle shares: the largest value, and the step per pixel.
    struct Slope {
        std::int64_t max;
        float top;
        std::int64_t step;

        Slope(float perPixel, std::int64_t largest)
            : max(largest), top(static_cast<float>(largest)),
              step(static_cast<std::int64_t>(clampTo(perPixel * kOne, -top, top))) {}
    };

    static Ramp over(float first, const Slope& slope, int n) {
        const std::int64_t max = slope.max;
        Ramp r;
        r.at = std::min(static_cast<std::int64_t>(clampTo(first * kOne, 0.f, slope.top)), max);
        if (n > 1) {
            r.step = slope.step;
            const std::int64_t last = r.at + r.step * (n - 1);
            if (last < 0 || last > max) {
                // Only where the last pixel samples just past the edge of the source.
                r.step = (std::clamp<std::int64_t>(last, 0, max) - r.at) / (n - 1);
            }
        }
        return r;
    }
    std::uint32_t value() const { return static_cast<std::uint32_t>(at >> kFrac); }
    void next() { at += step; }
    void skip(int pixels) { at += step * pixels; }
};

// Where the sampled colour comes from (the source's nearest pixel, the four around blended,
// or the corners' colour), and what multiplies it (nothing, one colour, or colours blended
// across the triangle).
enum class Sample { Texture, Smooth, Colour };

constexpr bool fromSource(Sample s) {
    return s != Sample::Colour;
}
enum class Shade { None, Flat, Smooth };

// What one triangle draws with.
struct Paint {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t pitch = 0;
    std::int64_t maxU = 0, maxV = 0;
    PixelRect bounds{};           // the whole source, where smooth samples clamp
    std::uint32_t forceAlpha = 0; // or-ed into every sample: the alpha byte, for opaque sources
    std::uint32_t alphaMask = 0;
    std::uint32_t colour = 0;   // the corners' colour when they agree, in the layout
    std::uint32_t tint[4] = {}; // the same, by channel r, g, b, a
    PixelLayout layout;
};

// The state of one span: sample position and, for a blended colour, the channels.
struct Span {
    Ramp u, v;
    Ramp c[4];
};

// The next sample as it is stored (the caller adds forceAlpha). Inlined in every span
// loop: a call a pixel costs more than a smooth sample's arithmetic.
template <Sample S>
[[gnu::always_inline]] inline std::uint32_t fetch(const Paint& p, Span& s) {
    if constexpr (S == Sample::Texture) {
        const std::uint32_t px =
            p.pixels[static_cast<std::ptrdiff_t>(s.v.at >> kFrac) * p.pitch + (s.u.at >> kFrac)];
        s.u.next();
        s.v.next();
        return px;
    } else if constexpr (S == Sample::Smooth) {
        // From the fraction's 16 bits to 256ths, less half a pixel: the steps bilinearStep
        // gives, without a float.
        constexpr std::int64_t kHalfPixel = std::int64_t{1} << (kFrac - 1);
        const std::uint32_t px = bilinearSample(
            p.pixels, p.pitch, p.bounds, static_cast<int>((s.u.at - kHalfPixel) >> (kFrac - 8)),
            static_cast<int>((s.v.at - kHalfPixel) >> (kFrac - 8)));
        s.u.next();
        s.v.next();
        return px;
    } else {
        return p.colour;
    }
}

std::uint32_t smoothColour(const Paint& p, Span& s) {
    const std::uint32_t c =
        p.layout.pack(s.c[0].value(), s.c[1].value(), s.c[2].value(), s.c[3].value());
    for (Ramp& r : s.c) {
        r.next();
    }
    return c;
}

// One pixel at a time, exactly as blendPixel composes.
template <BlendMode M, Sample S, Shade T>
void spanScalar(std::uint32_t* out, int n, const Paint& p, Span& s) {
    const PixelLayout& l = p.layout;
    for (int i = 0; i < n; ++i) {
        std::uint32_t px = 0;
        std::uint32_t tint[4] = {255, 255, 255, 255};
        if constexpr (S == Sample::Colour && T == Shade::Smooth) {
            px = smoothColour(p, s);
        } else {
            px = fetch<S>(p, s) | p.forceAlpha;
        }
        if constexpr (fromSource(S) && T == Shade::Smooth) {
            for (int k = 0; k < 4; ++k) {
                tint[k] = s.c[k].value();
                s.c[k].next();
            }
        } else if constexpr (fromSource(S) && T == Shade::Flat) {
            for (int k = 0; k < 4; ++k) {
                tint[k] = p.tint[k];
            }
        }
        const std::uint32_t a = mul8((px >> l.a) & 0xffu, tint[3]);
        if constexpr (M == BlendMode::Blend || M == BlendMode::Add) {
            if (a == 0) {
                continue;
            }
        }
        out[i] = blendPixel(out[i], mul8((px >> l.r) & 0xffu, tint[0]),
                            mul8((px >> l.g) & 0xffu, tint[1]), mul8((px >> l.b) & 0xffu, tint[2]),
                            a, M, l);
    }
}

#if defined(__SSE2__)

// Registers a span keeps: the alpha channel's 16-bit lanes, how far right alpha sits in a
// pixel's 64 bits, the flat tint in lanes, 255 in every lane and in the alpha lanes alone.
struct Lanes {
    __m128i alpha16, alphaShift, tint16, full, alpha32, alpha255;

    explicit Lanes(const Paint& p) {
        const __m128i zero = _mm_setzero_si128();
        alpha32 = _mm_set1_epi32(static_cast<int>(p.alphaMask));
        alpha16 = _mm_unpacklo_epi8(alpha32, alpha32);
        alphaShift = _mm_cvtsi32_si128(p.layout.a * 2);
        tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(
                                       p.layout.pack(p.tint[0], p.tint[1], p.tint[2], p.tint[3]))),
                                   zero);
        full = _mm_set1_epi16(255);
        alpha255 = _mm_and_si128(alpha16, full);
    }
};

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Two pixels in 16-bit lanes, source `s` (tinted) over destination `d`, as blendPixel.
template <BlendMode M>
inline __m128i composeTwo(__m128i s, __m128i d, const Lanes& k) {
    if constexpr (M == BlendMode::Mod) {
        return select(k.alpha16, d, mul8x(s, d));
    } else {
        // Each pixel's alpha in all four of its lanes (the lanes above it shifted out).
        __m128i a = _mm_srl_epi64(s, k.alphaShift);
        a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, 0), 0);
        if constexpr (M == BlendMode::Add) {
            return _mm_add_epi16(_mm_andnot_si128(k.alpha16, mul8x(s, a)), d);
        } else if constexpr (M == BlendMode::Mul) {
            const __m128i m = _mm_add_epi16(mul8x(s, d), mul8x(d, _mm_sub_epi16(k.full, a)));
            return select(k.alpha16, d, m);
        } else {
            // 255 in the alpha lane comes out of the multiply as the alpha itself.
            const __m128i p = mul8x(_mm_or_si128(s, k.alpha255), a);
            return _mm_add_epi16(p, mul8x(d, _mm_sub_epi16(k.full, a)));
        }
    }
}

// Four pixels: samples `src`, per-pixel tints `tint` (Smooth), destination `dst`.
template <BlendMode M, Sample S, Shade T>
inline __m128i composeFour(__m128i src, __m128i tint, __m128i dst, const Lanes& k) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_unpacklo_epi8(src, zero);
    __m128i hi = _mm_unpackhi_epi8(src, zero);
    if constexpr (fromSource(S) && T == Shade::Flat) {
        lo = mul8x(lo, k.tint16);
        hi = mul8x(hi, k.tint16);
    } else if constexpr (fromSource(S) && T == Shade::Smooth) {
        lo = mul8x(lo, _mm_unpacklo_epi8(tint, zero));
        hi = mul8x(hi, _mm_unpackhi_epi8(tint, zero));
    }
    if constexpr (M != BlendMode::None) {
        lo = composeTwo<M>(lo, _mm_unpacklo_epi8(dst, zero), k);
        hi = composeTwo<M>(hi, _mm_unpackhi_epi8(dst, zero), k);
    }
    return _mm_packus_epi16(lo, hi);
}

// The next `count` (1 to 4) samples of the span, and their tints when they are blended
// across the triangle, in lanes 0 up; the lanes past them are zero.
template <Sample S, Shade T>
inline void gather(const Paint& p, Span& s, int count, __m128i& src, __m128i& tint) {
    std::uint32_t c[4] = {};
    std::uint32_t t[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i < count) {
            if constexpr (S == Sample::Colour && T == Shade::Smooth) {
                c[i] = smoothColour(p, s);
            } else {
                c[i] = fetch<S>(p, s);
                if constexpr (T == Shade::Smooth) {
                    t[i] = smoothColour(p, s);
                }
            }
        }
    }
    src = _mm_or_si128(_mm_set_epi32(static_cast<int>(c[3]), static_cast<int>(c[2]),
                                     static_cast<int>(c[1]), static_cast<int>(c[0])),
                       _mm_set1_epi32(static_cast<int>(p.forceAlpha)));
    if constexpr (T == Shade::Smooth) {
        tint = _mm_set_epi32(static_cast<int>(t[3]), static_cast<int>(t[2]), static_cast<int>(t[1]),
                             static_cast<int>(t[0]));
    }
}

// The span's values `pixels` back.
template <Sample S, Shade T>
void stepBack(Span& s, int pixels) {
    if constexpr (fromSource(S)) {
        s.u.skip(-pixels);
        s.v.skip(-pixels);
    }
    if constexpr (T == Shade::Smooth) {
        for (Ramp& r : s.c) {
            r.skip(-pixels);
        }
    }
}

template <BlendMode M, Sample S, Shade T>
void spanFast(std::uint32_t* out, int n, const Paint& paint, const Lanes& lanes, const Span& span) {
    // Copies the stores into `out` cannot touch, so they stay in registers.
    const Paint p = paint;
    const Lanes k = lanes;
    Span s = span;
    // Untinted samples clear or solid in fours are common enough (the margins and the body
    // of a sprite) to pay for the test; tinted ones mostly fall between, and a test that
    // goes either way costs more than blending clear pixels, which leaves them as they are.
    constexpr bool kSkipClear =
        fromSource(S) && T == Shade::None && (M == BlendMode::Blend || M == BlendMode::Add);
    const bool sourceAlpha = !p.forceAlpha;
    const __m128i zero = _mm_setzero_si128();
    __m128i src = zero, tint = zero;
    // A span of four or more ends with its last four pixels drawn from what they held
    // before it: those drawn already come out as they are, and no pixel is read or written
    // one by one.
    const __m128i lastFour =
        n >= 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + n - 4)) : zero;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        gather<S, T>(p, s, 4, src, tint);
        auto* at = reinterpret_cast<__m128i*>(out + i);
        if constexpr (kSkipClear) {
            if (sourceAlpha) {
                const __m128i alpha = _mm_and_si128(src, k.alpha32);
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) {
                    continue; // nothing of these four shows
                }
                if constexpr (M == BlendMode::Blend && T == Shade::None) {
                    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, k.alpha32)) == 0xffff) {
                        _mm_storeu_si128(at, src); // covers what is there
                        continue;
                    }
                }
            }
        }
        _mm_storeu_si128(at, composeFour<M, S, T>(src, tint, _mm_loadu_si128(at), k));
    }
    const int rest = n - i;
    if (rest > 0 && n >= 4) {
        stepBack<S, T>(s, 4 - rest);
        gather<S, T>(p, s, 4, src, tint);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n - 4),
                         composeFour<M, S, T>(src, tint, lastFour, k));
    } else if (rest > 0) {
        // One to three pixels, read and written one by one.
        std::uint32_t* at = out + i;
        gather<S, T>(p, s, rest, src, tint);
        const __m128i dst =
            _mm_set_epi32(0, rest > 2 ? static_cast<int>(at[2]) : 0,
                          rest > 1 ? static_cast<int>(at[1]) : 0, static_cast<int>(at[0]));
        __m128i r = composeFour<M, S, T>(src, tint, dst, k);
        for (int j = 0; j < rest; ++j) {
            at[j] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(r));
            r = _mm_srli_si128(r, 4);
        }
    }
}

#else

// Nothing to keep in registers.
struct Lanes {
    explicit Lanes(const Paint&) {}
};

#endif

template <BlendMode M, Sample S, Shade T>
void spanOf(std::uint32_t* out, int n, const Paint& p, const Lanes& k, Span& s) {
#if defined(__SSE2__)
    spanFast<M, S, T>(out, n, p, k, s);
#else
    (void)k;
    spanScalar<M, S, T>(out, n, p, s);
#endif
}

// An attribute of the corners as a linear function of the pixel position.
struct Gradient {
    float at0 = 0.f, dx = 0.f, dy = 0.f;
    float x0 = 0.f, y0 = 0.f;

    float at(float x, float y) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

// An edge that bounds the rows' spans: x where it crosses a row, from its upper end, so
// that both triangles sharing it find the same x.
struct Bound {
    float x, y, slope;
    float at(float yc) const { return x + slope * (yc - y); }
};

// The pixels of a triangle, or of a parallelogram (`corners` 3 or 4, all turning the same
// way), by rows. Each row's span within `reach` is passed to `span(y, x0, n, xc, yc, skip,
// count)` with the centre of its first pixel, and of it the `count` pixels from `skip` on
// lie within `box` (inside `reach`). Spans are worked out within `reach` alone, so drawing
// a triangle in pieces (boxes) fills every pixel as drawing it whole does. Pixel centres on
// a left or a top edge belong to it, those on a right or a bottom edge do not.
template <class SpanFn>
void walkRows(const PixelRect& box, const PixelRect& reach, const RasterVertex* const* v,
              int corners, float side, SpanFn&& span) {
    Bound lower[4], upper[4];
    int lowers = 0, uppers = 0;
    for (int e = 0; e < corners; ++e) {
        const RasterVertex& p = *v[e];
        const RasterVertex& q = *v[(e + 1) % corners];
        const float dy = q.y - p.y;
        if (dy == 0.f) {
            continue; // a top or bottom edge: the row range below keeps to it
        }
        const RasterVertex& up = dy > 0.f ? p : q;
        const RasterVertex& down = dy > 0.f ? q : p;
        const Bound b{up.x, up.y, (down.x - up.x) / (down.y - up.y)};
        if (!std::isfinite(b.slope)) {
            continue; // as good as flat
        }
        // Inside lies where side * cross(q - p, c - p) > 0, which grows with x when
        // -side * dy > 0: then the edge is on the left.
        if (-side * dy > 0.f) {
            lower[lowers++] = b;
        } else {
            upper[uppers++] = b;
        }
    }
    const float left = static_cast<float>(reach.x) - 1.f;
    const float right = static_cast<float>(reach.x + reach.w) + 1.f;
    const float top = static_cast<float>(reach.y) - 1.f;
    const float bottom = static_cast<float>(reach.y + reach.h) + 1.f;
    float minY = v[0]->y, maxY = v[0]->y;
    for (int k = 1; k < corners; ++k) {
        minY = std::min(minY, v[k]->y);
        maxY = std::max(maxY, v[k]->y);
    }
    minY = clampTo(minY, top, bottom);
    maxY = clampTo(maxY, top, bottom);
    // Rows whose centres lie at or below the top and above the bottom.
    const int y0 = std::max(box.y, ceilOf(minY - 0.5f));
    const int y1 = std::min(box.y + box.h, ceilOf(maxY - 0.5f));
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // Finite slopes from finite corners: no NaN here, at most an infinity.
        float xl = left, xr = right;
        for (int i = 0; i < lowers; ++i) {
            xl = std::max(xl, lower[i].at(yc));
        }
        for (int i = 0; i < uppers; ++i) {
            xr = std::min(xr, upper[i].at(yc));
        }
        xl = std::min(xl, right);
        xr = std::max(xr, left);
        // Centres x + 0.5 with xl <= centre < xr.
        const int x0 = std::max(reach.x, ceilOf(xl - 0.5f));
        const int x1 = std::min(reach.x + reach.w, ceilOf(xr - 0.5f));
        const int from = std::max(x0, box.x);
        const int to = std::min(x1, box.x + box.w);
        if (from < to) {
            span(y, x0, x1 - x0, static_cast<float>(x0) + 0.5f, yc, from - x0, to - from);
        }
    }
}

template <BlendMode M, Sample S, Shade T>
void blendTriangle(const PixelView& target, const PixelRect& box, const PixelRect& reach,
                   const Paint& paint, const RasterVertex* const* v, int corners, float area) {
    const float inverse = 1.f / area;
    const auto gradient = [&](float f0, float f1, float f2) {
        return Gradient{
            f0, ((f1 - f0) * (v[2]->y - v[0]->y) - (f2 - f0) * (v[1]->y - v[0]->y)) * inverse,
            ((f2 - f0) * (v[1]->x - v[0]->x) - (f1 - f0) * (v[2]->x - v[0]->x)) * inverse, v[0]->x,
            v[0]->y};
    };
    Gradient gu, gv, gc[4];
    if constexpr (fromSource(S)) {
        gu = gradient(v[0]->u, v[1]->u, v[2]->u);
        gv = gradient(v[0]->v, v[1]->v, v[2]->v);
    }
    if constexpr (T == Shade::Smooth) {
        // Rounded to the nearest step.
        gc[0] = gradient(v[0]->r + 0.5f, v[1]->r + 0.5f, v[2]->r + 0.5f);
        gc[1] = gradient(v[0]->g + 0.5f, v[1]->g + 0.5f, v[2]->g + 0.5f);
        gc[2] = gradient(v[0]->b + 0.5f, v[1]->b + 0.5f, v[2]->b + 0.5f);
        gc[3] = gradient(v[0]->a + 0.5f, v[1]->a + 0.5f, v[2]->a + 0.5f);
    }
    constexpr std::int64_t kMaxColour = (std::int64_t{256} << kFrac) - 1;
    const Ramp::Slope su(gu.dx, paint.maxU), sv(gv.dx, paint.maxV);
    const Ramp::Slope sc[4] = {{gc[0].dx, kMaxColour},
                               {gc[1].dx, kMaxColour},
                               {gc[2].dx, kMaxColour},
                               {gc[3].dx, kMaxColour}};
    const Lanes lanes(paint);
    walkRows(box, reach, v, corners, area > 0.f ? 1.f : -1.f,
             [&](int y, int x0, int n, float xc, float yc, int skip, int count) {
                 Span s;
                 if constexpr (fromSource(S)) {
                     s.u = Ramp::over(gu.at(xc, yc), su, n);
                     s.v = Ramp::over(gv.at(xc, yc), sv, n);
                     s.u.skip(skip);
                     s.v.skip(skip);
                 }
                 if constexpr (T == Shade::Smooth) {
                     for (int k = 0; k < 4; ++k) {
                         s.c[k] = Ramp::over(gc[k].at(xc, yc), sc[k], n);
                         s.c[k].skip(skip);
                     }
                 }
                 std::uint32_t* out =
                     target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x0 + skip;
                 spanOf<M, S, T>(out, count, paint, lanes, s);
             });
}

using TriangleFn = void (*)(const PixelView&, const PixelRect&, const PixelRect&, const Paint&,
                            const RasterVertex* const*, int, float);

template <BlendMode M, Sample S>
TriangleFn pickShade(Shade tint) {
    switch (tint) {
    case Shade::None:
        return &blendTriangle<M, S, Shade::None>;
    case Shade::Flat:
        return &blendTriangle<M, S, Shade::Flat>;
    default:
        return &blendTriangle<M, S, Shade::Smooth>;
    }
}

template <BlendMode M>
TriangleFn pick(Sample sample, Shade tint) {
    if (sample == Sample::Colour) {
        return tint == Shade::Smooth ? &blendTriangle<M, Sample::Colour, Shade::Smooth>
                                     : &blendTriangle<M, Sample::Colour, Shade::None>;
    }
    if (sample == Sample::Smooth) {
        return pickShade<M, Sample::Smooth>(tint);
    }
    return pickShade<M, Sample::Texture>(tint);
}

TriangleFn pick(BlendMode mode, Sample sample, Shade tint) {
    switch (mode) {
    case BlendMode::None:
        return pick<BlendMode::None>(sample, tint);
    case BlendMode::Add:
        return pick<BlendMode::Add>(sample, tint);
    case BlendMode::Mod:
        return pick<BlendMode::Mod>(sample, tint);
    case BlendMode::Mul:
        return pick<BlendMode::Mul>(sample, tint);
    default:
        return pick<BlendMode::Blend>(sample, tint);
    }
}

} // namespace

SoftwareRaster::SoftwareRaster(const PixelLayout& layout) : m_layout(layout) {
    // Untextured colours are packed in the layout's places only where it has a real alpha.
    if (layout.hasAlpha) {
        m_shift[0] = layout.r;
        m_shift[1] = layout.g;
        m_shift[2] = layout.b;
        m_shift[3] = layout.a;
    }
}

std::uint32_t SoftwareRaster::pack(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a) const {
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
        to[i] = (px & ~mask) | mul8((px >> m_shift[3]) & 0xffu, alpha) << m_shift[3];
    }
}

void SoftwareRaster::triangle(const PixelView& target, const PixelRect& clip,
                              const ConstPixelView& source, const RasterVertex& a,
                              const RasterVertex& b, const RasterVertex& c) const {
    if (!source.pixels || source.width < 1 || source.height < 1 || !target.pixels) {
        return;
    }
    const RasterVertex v[3] = {a, b, c};
    const auto same = [](const RasterVertex& p, const RasterVertex& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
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
void SoftwareRaster::fill(const PixelView& target, const PixelRect& clip,
                          const ConstPixelView& source, const RasterVertex* v) const {
    const float area =
        (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
    if (!(std::fabs(area) > 1e-6f)) {
        return; // also not a number
    }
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
    const std::uint32_t flat[4] = {v[0].r, v[0].g, v[0].b, v[0].a};
    const std::uint32_t alphaMask = 0xffu << m_shift[3];

    const int left = std::max(clip.x, 0);
    const int right = std::min(clip.x + clip.w, target.width) - 1;
    const int top = std::max(clip.y, 0);
    const int bottom = std::min(clip.y + clip.h, target.height) - 1;
    const float minY = std::min({v[0].y, v[1].y, v[2].y});
    const float maxY = std::max({v[0].y, v[1].y, v[2].y});
    // Rows whose pixel centres lie within the triangle's height.
    const int y0 = std::max(top, static_cast<int>(std::ceil(std::max(minY - 0.5f, -1.0e6f))));
    const int y1 = std::min(bottom, static_cast<int>(std::floor(std::min(maxY - 0.5f, 1.0e6f))));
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
        const int x0 = std::max(left, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(right, static_cast<int>(std::floor(xr - 0.5f)));
        if (x0 > x1) {
            continue;
        }
        const float xc = static_cast<float>(x0) + 0.5f;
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
            const int sx = std::clamp(static_cast<int>(u), 0, su);
            const int sy = std::clamp(static_cast<int>(w), 0, sv);
            std::uint32_t px = source.pixels[static_cast<std::ptrdiff_t>(sy) * source.pitch + sx];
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

} // namespace engine::canvas

namespace engine::canvas {

namespace {

// The triangles of a list as drawTriangles takes them, one shape at a time.
struct TriangleList {
    const RasterVertex* vertices;
    int vertexCount;
    const int* indices;
    int indexCount;
    bool textured;

    int count() const { return indices ? indexCount / 3 : vertexCount / 3; }

    // Corner k of triangle t, or null when its index is out of range or it is not finite.
    const RasterVertex* corner(int t, int k) const {
        const int i = indices ? indices[t * 3 + k] : t * 3 + k;
        if (i < 0 || i >= vertexCount) {
            return nullptr;
        }
        const RasterVertex* c = vertices + i;
        const bool finite = std::isfinite(c->x) && std::isfinite(c->y) &&
                            (!textured || (std::isfinite(c->u) && std::isfinite(c->v)));
        return finite ? c : nullptr;
    }

    static bool same(const RasterVertex& p, const RasterVertex& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }

    // The shape triangle t begins: its corners in `v` and the first triangle's doubled
    // area; 3 for a triangle alone, 4 for a parallelogram that takes triangle t + 1 too, 0
    // for a triangle left out (a corner missing, no area).
    int shape(int t, const RasterVertex* (&v)[4], float& area) const {
        v[0] = corner(t, 0);
        v[1] = corner(t, 1);
        v[2] = corner(t, 2);
        v[3] = nullptr;
        if (!v[0] || !v[1] || !v[2]) {
            return 0;
        }
        area =
            (v[1]->x - v[0]->x) * (v[2]->y - v[0]->y) - (v[1]->y - v[0]->y) * (v[2]->x - v[0]->x);
        if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) {
            return 0;
        }
        // A picture's two triangles on its diagonal, (a, b, c) then (a, c, d) with d = a + c
        // - b, are drawn as one parallelogram: a span a row instead of two. Pixel centres on
        // the diagonal went to one of the triangles and go to the parallelogram.
        if (t + 1 >= count()) {
            return 3;
        }
        const RasterVertex* a = corner(t + 1, 0);
        const RasterVertex* c = corner(t + 1, 1);
        const RasterVertex* d = corner(t + 1, 2);
        const auto equal = [](const RasterVertex* p, const RasterVertex* q) {
            return p == q ||
                   (p->x == q->x && p->y == q->y && p->u == q->u && p->v == q->v && same(*p, *q));
        };
        constexpr float kNear = 1.f / 256.f;
        const auto near = [&](float dv, float av, float bv, float cv) {
            return std::fabs(dv - (av + cv - bv)) <= kNear;
        };
        if (a && c && d && equal(a, v[0]) && equal(c, v[2]) && same(*v[0], *v[1]) &&
            same(*v[0], *v[2]) && same(*v[0], *d) && near(d->x, a->x, v[1]->x, c->x) &&
            near(d->y, a->y, v[1]->y, c->y) && near(d->u, a->u, v[1]->u, c->u) &&
            near(d->v, a->v, v[1]->v, c->v)) {
            v[3] = d;
            return 4;
        }
        return 3;
    }
};

} // namespace

void SoftwareRaster::shapes(const RasterVertex* vertices, int vertexCount, const int* indices,
                            int indexCount, bool textured, std::vector<std::uint8_t>& out) const {
    const TriangleList list{vertices, vertexCount, indices, indexCount, textured};
    const int count = vertices && vertexCount >= 3 ? list.count() : 0;
    out.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (int t = 0; t < count; ++t) {
        const RasterVertex* v[4];
        float area = 0.f;
        const int corners = list.shape(t, v, area);
        if (corners == 4) {
            out[static_cast<std::size_t>(t)] = 2;
            ++t;
        } else if (corners == 3) {
            out[static_cast<std::size_t>(t)] = 1;
        }
    }
}

void SoftwareRaster::drawTriangles(const PixelView& target, const PixelRect& clip,
                                   const ConstPixelView* source, bool opaque,
                                   const RasterVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount, BlendMode mode,
                                   const PixelRect* reach, bool smooth) const {
    if (!target.pixels || !vertices || vertexCount < 3) {
        return;
    }
    const bool textured = source != nullptr;
    if (textured && (!source->pixels || source->width < 1 || source->height < 1)) {
        return;
    }
    PixelRect box;
    const PixelRect whole{0, 0, target.width, target.height};
    if (!intersect(clip, whole, box)) {
        return;
    }
    PixelRect reachBox = box;
    if (reach && !intersect(*reach, whole, reachBox)) {
        return;
    }
    Paint paint;
    paint.layout = m_layout;
    paint.alphaMask = 0xffu << m_layout.a;
    if (textured) {
        paint.pixels = source->pixels;
        paint.pitch = source->pitch;
        paint.maxU = (std::int64_t{source->width} << kFrac) - 1;
        paint.maxV = (std::int64_t{source->height} << kFrac) - 1;
        paint.bounds = {0, 0, source->width, source->height};
        paint.forceAlpha = opaque ? paint.alphaMask : 0u;
    }
    const bool clearHides =
        mode != BlendMode::None && mode != BlendMode::Mod && mode != BlendMode::Mul;
    const float left = static_cast<float>(box.x), right = static_cast<float>(box.x + box.w);
    const float top = static_cast<float>(box.y), bottom = static_cast<float>(box.y + box.h);
    const TriangleList list{vertices, vertexCount, indices, indexCount, textured};
    const int count = list.count();
    const Sample sample = !textured ? Sample::Colour : smooth ? Sample::Smooth : Sample::Texture;
    for (int t = 0; t < count; ++t) {
        const RasterVertex* v[4] = {nullptr, nullptr, nullptr, nullptr};
        float area = 0.f;
        const int corners = list.shape(t, v, area);
        if (corners == 0) {
            continue;
        }
        t += corners - 3;
        float minX = v[0]->x, maxX = v[0]->x, minY = v[0]->y, maxY = v[0]->y;
        for (int k = 1; k < corners; ++k) {
            minX = std::min(minX, v[k]->x);
            maxX = std::max(maxX, v[k]->x);
            minY = std::min(minY, v[k]->y);
            maxY = std::max(maxY, v[k]->y);
        }
        if (maxX < left || minX >= right || maxY < top || minY >= bottom) {
            continue;
        }
        const RasterVertex& c = *v[0];
        Shade tint = Shade::Smooth;
        if (TriangleList::same(c, *v[1]) && TriangleList::same(c, *v[2])) {
            if (clearHides && c.a == 0) {
                continue;
            }
            const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
            tint = textured && white ? Shade::None : Shade::Flat;
            paint.colour = m_layout.pack(c.r, c.g, c.b, c.a);
        } else if (clearHides && c.a == 0 && v[1]->a == 0 && v[2]->a == 0) {
            continue;
        }
        paint.tint[0] = c.r;
        paint.tint[1] = c.g;
        paint.tint[2] = c.b;
        paint.tint[3] = c.a;
        pick(mode, sample, tint)(target, box, reachBox, paint, v, corners, area);
    }
}

} // namespace engine::canvas

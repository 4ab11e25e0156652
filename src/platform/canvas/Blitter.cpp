#include "platform/canvas/Blitter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace engine::canvas {

namespace {

using Pixel = std::uint32_t;

enum class Mode { None, Blend, Add, Mod, Mul };

Mode modeOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::None:
        return Mode::None;
    case BlendMode::Add:
        return Mode::Add;
    case BlendMode::Mod:
        return Mode::Mod;
    case BlendMode::Mul:
        return Mode::Mul;
    default:
        return Mode::Blend;
    }
}

constexpr BlendMode sdlMode(Mode mode) {
    switch (mode) {
    case Mode::None:
        return BlendMode::None;
    case Mode::Add:
        return BlendMode::Add;
    case Mode::Mod:
        return BlendMode::Mod;
    case Mode::Mul:
        return BlendMode::Mul;
    case Mode::Blend:
        break;
    }
    return BlendMode::Blend;
}

// Four whole bytes at distinct places: what the loops below can treat as byte lanes.
bool byteLanes(const PixelLayout& l) {
    const int shifts[4] = {l.r, l.g, l.b, l.a};
    int seen = 0;
    for (const int s : shifts) {
        if (s < 0 || s > 24 || s % 8 != 0 || (seen & (1 << (s / 8)))) {
            return false;
        }
        seen |= 1 << (s / 8);
    }
    return true;
}

template <typename View>
bool usable(const View& v) {
    return v.pixels && v.width > 0 && v.height > 0 && v.pitch >= v.width;
}

// The part of the target a draw touches, and the source pixel that lands on its top-left.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    int sx = 0, sy = 0;
};

// `rect` in target pixels cut to the clip and the target. Sums are taken in 64 bits: a
// rectangle near INT_MAX must come out empty, not wrap round into view.
bool cut(std::int64_t& x0, std::int64_t& y0, std::int64_t& x1, std::int64_t& y1,
         const PixelRect& clip, int width, int height) {
    x0 = std::max({x0, std::int64_t{clip.x}, std::int64_t{0}});
    y0 = std::max({y0, std::int64_t{clip.y}, std::int64_t{0}});
    x1 = std::min({x1, std::int64_t{clip.x} + clip.w, std::int64_t{width}});
    y1 = std::min({y1, std::int64_t{clip.y} + clip.h, std::int64_t{height}});
    return x0 < x1 && y0 < y1;
}

// What one call draws with: the layout's alpha place, the tint packed like a pixel, and
// the alpha bits forced on for opaque sources.
struct Params {
    PixelLayout layout;
    Pixel alphaMask = 0;
    Pixel opaqueMask = 0;
    Pixel tint = 0;
    bool fadeOnly = false; // the tint is white: only alpha changes
    bool wide = false;     // AVX2 rows where there are some
    Color4B color{255, 255, 255, 255};
};

std::uint32_t lane(Pixel p, int shift) {
    return (p >> shift) & 0xffu;
}

// Each byte of `p` times the same byte of `t`, /255 rounded.
Pixel mulLanes(Pixel p, Pixel t) {
    Pixel out = 0;
    for (int s = 0; s < 32; s += 8) {
        out |= mul8(lane(p, s), lane(t, s)) << s;
    }
    return out;
}

// ---- The portable loops: pixel by pixel, BLEND and ADD two channels to a 32-bit word,
// the other modes through blendPixel itself; transparent and opaque pixels cheap.

// Each byte of `x` times `m`, /255 rounded down as mul8 does.
Pixel mulBytes(Pixel x, std::uint32_t m) {
    return mul8Pair(x & 0x00ff00ffu, m) | mul8Pair((x >> 8) & 0x00ff00ffu, m) << 8;
}

// Each byte of `x` plus the same byte of `y`, 255 at most.
Pixel addBytesSaturated(Pixel x, Pixel y) {
    const auto half = [](Pixel a, Pixel b) {
        const Pixel sum = a + b;
        const Pixel over = sum & 0x01000100u;
        return (sum | (over - (over >> 8))) & 0x00ff00ffu;
    };
    return half(x & 0x00ff00ffu, y & 0x00ff00ffu) |
           half((x >> 8) & 0x00ff00ffu, (y >> 8) & 0x00ff00ffu) << 8;
}

template <Mode M, bool Tinted>
void blitRowPortable(Pixel* dst, const Pixel* src, int n, const Params& p) {
    const PixelLayout& l = p.layout;
    for (int i = 0; i < n; ++i) {
        Pixel s = src[i] | p.opaqueMask;
        if constexpr (Tinted) {
            // Faded alone (the usual tint) scales one byte; a colour scales all four.
            s = p.fadeOnly ? (s & ~p.alphaMask) | mul8(lane(s, l.a), lane(p.tint, l.a)) << l.a
                           : mulLanes(s, p.tint);
        }
        const std::uint32_t a = lane(s, l.a);
        if constexpr (M == Mode::Blend) {
            if (a == 0) {
                continue;
            }
            // rgb: s * a + d * (255 - a); alpha: 255 * a + da * (255 - a).
            dst[i] = a == 255 ? s : mulBytes(s | p.alphaMask, a) + mulBytes(dst[i], 255u - a);
        } else if constexpr (M == Mode::Add) {
            if (a == 0) {
                continue;
            }
            // rgb: d + s * a, saturated; alpha: da + 0.
            dst[i] = addBytesSaturated(dst[i], mulBytes(s & ~p.alphaMask, a));
        } else {
            dst[i] = blendPixel(dst[i], lane(s, l.r), lane(s, l.g), lane(s, l.b), a, sdlMode(M), l);
        }
    }
}

// Untinted BLEND or ADD of premultiplied pixels (AlphaRuns::packed): the source's half of
// each product is already made, so the same sums come out of one product a channel.
template <Mode M>
void blitPremultipliedPortable(Pixel* dst, const Pixel* src, int n, const Params& p) {
    for (int i = 0; i < n; ++i) {
        const Pixel s = src[i];
        const std::uint32_t a = lane(s, p.layout.a);
        if (a == 0) {
            continue;
        }
        if constexpr (M == Mode::Blend) {
            // rgb: s * a + d * (255 - a); alpha: a + da * (255 - a). No byte carries:
            // each sum is at most 255.
            dst[i] = s + mulBytes(dst[i], 255u - a);
        } else {
            dst[i] = addBytesSaturated(dst[i], s & ~p.alphaMask);
        }
    }
}

template <Mode M>
void fillRowPortable(Pixel* dst, int n, const Params& p) {
    const Color4B c = p.color;
    const PixelLayout& l = p.layout;
    if constexpr (M == Mode::Blend || M == Mode::Add) {
        const Pixel add =
            l.pack(mul8(c.r, c.a), mul8(c.g, c.a), mul8(c.b, c.a), M == Mode::Blend ? c.a : 0u);
        const std::uint32_t keep = 255u - c.a;
        for (int i = 0; i < n; ++i) {
            dst[i] =
                M == Mode::Blend ? add + mulBytes(dst[i], keep) : addBytesSaturated(dst[i], add);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            dst[i] = blendPixel(dst[i], c.r, c.g, c.b, c.a, sdlMode(M), l);
        }
    }
}

void copyRowOpaque(Pixel* dst, const Pixel* src, int n, Pixel orMask) {
    // Copied first, then marked opaque in place: a loop that loads a row and stores it
    // elsewhere in one pass can run several times slower than memmove, when the two rows
    // sit at the same offset in their pages.
    std::memmove(dst, src, static_cast<std::size_t>(n) * sizeof(Pixel));
    for (int i = 0; i < n; ++i) {
        dst[i] |= orMask;
    }
}

#if defined(__SSE2__)

// ---- SSE2: four pixels at a time, each channel widened to 16 bits, multiplied by mul8x.

struct Lanes {
    __m128i lo, hi;
};

inline Lanes widen(__m128i v) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero)};
}

inline __m128i narrow(const Lanes& v) {
    return _mm_packus_epi16(v.lo, v.hi);
}

// The vector helper, beside its overload for wide lanes.
using engine::mul8x;

inline Lanes mul8x(const Lanes& x, const Lanes& y) {
    return {mul8x(x.lo, y.lo), mul8x(x.hi, y.hi)};
}

inline Lanes add16(const Lanes& x, const Lanes& y) {
    return {_mm_add_epi16(x.lo, y.lo), _mm_add_epi16(x.hi, y.hi)};
}

inline Lanes orLanes(const Lanes& x, __m128i m) {
    return {_mm_or_si128(x.lo, m), _mm_or_si128(x.hi, m)};
}

inline Lanes andNotLanes(__m128i m, const Lanes& x) {
    return {_mm_andnot_si128(m, x.lo), _mm_andnot_si128(m, x.hi)};
}

inline Lanes xorLanes(const Lanes& x, __m128i m) {
    return {_mm_xor_si128(x.lo, m), _mm_xor_si128(x.hi, m)};
}

inline bool allOf(__m128i a, __m128i b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xffff;
}

struct Vectors {
    __m128i alphaMask;  // the alpha byte of each pixel
    __m128i alphaLane;  // 0x00ff at the alpha lane of each widened pixel
    __m128i alphaShift; // from a widened pixel's alpha lane to its lowest, for srl_epi64
    __m128i tint;       // the tint widened (two pixels)
    bool opaqueTint;    // tint alpha 255: opaque source pixels stay opaque
};

Vectors vectorsOf(const Params& p) {
    const auto splat = [](Pixel px) { return _mm_set1_epi32(static_cast<int>(px)); };
    return {splat(p.alphaMask), widen(splat(p.alphaMask)).lo, _mm_cvtsi32_si128(p.layout.a * 2),
            widen(splat(p.tint)).lo, lane(p.tint, p.layout.a) == 255};
}

// Every lane of a widened pixel set to its alpha.
inline __m128i spreadAlpha(__m128i s, const Vectors& v) {
    const __m128i a = _mm_srl_epi64(s, v.alphaShift);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, 0), 0);
}

// Four destination pixels with four (already tinted) source pixels composed over them,
// all widened: the rules of blendPixel per lane, the alpha lane folded into the same
// arithmetic by choosing its factors (255 or 0) so it comes out as blendPixel has it.
template <Mode M>
inline Lanes compose(const Lanes& d, const Lanes& s, const Vectors& v) {
    if constexpr (M == Mode::None) {
        return s;
    } else if constexpr (M == Mode::Mod) {
        return mul8x(orLanes(s, v.alphaLane), d);
    } else {
        const Lanes a{spreadAlpha(s.lo, v), spreadAlpha(s.hi, v)};
        const __m128i full = _mm_set1_epi16(255);
        if constexpr (M == Mode::Blend) {
            // rgb: s * a + d * (255 - a); alpha: sa * 255 + da * (255 - a).
            return add16(mul8x(s, orLanes(a, v.alphaLane)), mul8x(d, xorLanes(a, full)));
        } else if constexpr (M == Mode::Add) {
            // rgb: d + s * a, saturated; alpha: da + sa * 0.
            return add16(d, mul8x(s, andNotLanes(v.alphaLane, a)));
        } else {
            // rgb: s * d + d * (255 - a), saturated; alpha: 0 * da + da * 255.
            return add16(mul8x(andNotLanes(v.alphaLane, s), d),
                         mul8x(d, orLanes(xorLanes(a, full), v.alphaLane)));
        }
    }
}

// `d`: the four target pixels as they were before this row was drawn.
template <Mode M, bool Tinted, bool Opaque>
inline void blitBlock(Pixel* dst, const Pixel* src, __m128i d, const Vectors& v) {
    __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    if constexpr (Opaque) {
        raw = _mm_or_si128(raw, v.alphaMask);
    }
    auto* out = reinterpret_cast<__m128i*>(dst);
    // Opaque sources all have the same alpha: nothing to skip per block.
    if constexpr (!Opaque && (M == Mode::Blend || M == Mode::Add)) {
        // Whole blocks of clear pixels leave the target as it is (tinting keeps them
        // clear); opaque ones replace it unless the tint fades them.
        const __m128i a = _mm_and_si128(raw, v.alphaMask);
        if (allOf(a, _mm_setzero_si128())) {
            return;
        }
        if constexpr (M == Mode::Blend) {
            if (allOf(a, v.alphaMask) && (!Tinted || v.opaqueTint)) {
                _mm_storeu_si128(out, Tinted ? narrow(mul8x(widen(raw), {v.tint, v.tint})) : raw);
                return;
            }
        }
    }
    Lanes s = widen(raw);
    if constexpr (Tinted) {
        s = mul8x(s, {v.tint, v.tint});
    }
    _mm_storeu_si128(out, narrow(compose<M>(widen(d), s, v)));
}

inline __m128i load4(const Pixel* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SALON_BLIT_WIDE 1
// Tinted ADD of at least eight pixels with AVX2 (below).
void addTintedAvx2(Pixel* dst, const Pixel* src, int n, const Params& p);
#endif

template <Mode M, bool Tinted, bool Opaque>
void blitRowSse2(Pixel* dst, const Pixel* src, int n, const Vectors& v, const Params& p) {
#if defined(SALON_BLIT_WIDE)
    // Particles: small, tinted and added, many of them.
    if constexpr (M == Mode::Add && Tinted && !Opaque) {
        if (p.wide && n >= 8) {
            addTintedAvx2(dst, src, n, p);
            return;
        }
    }
#endif
    if (n < 4) {
        blitRowPortable<M, Tinted>(dst, src, n, p);
        return;
    }
    // A row that is not whole blocks ends with a block that overlaps the one before it,
    // drawn over the target as it was: the overlapped pixels come out the same twice.
    const int last = n - 4;
    const __m128i before = load4(dst + last);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        blitBlock<M, Tinted, Opaque>(dst + i, src + i, load4(dst + i), v);
    }
    if (i < n) {
        blitBlock<M, Tinted, Opaque>(dst + last, src + last, before, v);
    }
}

template <Mode M>
inline __m128i premultipliedBlock(__m128i raw, __m128i d, const Vectors& v) {
    if constexpr (M == Mode::Blend) {
        const Lanes s = widen(raw);
        const __m128i full = _mm_set1_epi16(255);
        const Lanes keep{_mm_xor_si128(spreadAlpha(s.lo, v), full),
                         _mm_xor_si128(spreadAlpha(s.hi, v), full)};
        return _mm_add_epi8(raw, narrow(mul8x(widen(d), keep)));
    } else {
        return _mm_adds_epu8(d, _mm_andnot_si128(v.alphaMask, raw));
    }
}

// blitPremultipliedPortable four pixels at a time; blocks all clear are skipped and blocks
// all opaque (premultiplied as they were) stored as they are.
template <Mode M>
void blitPremultipliedSse2(Pixel* dst, const Pixel* src, int n, const Vectors& v, const Params& p) {
    if (n < 4) {
        blitPremultipliedPortable<M>(dst, src, n, p);
        return;
    }
    const auto block = [&v](Pixel* out, const Pixel* in, __m128i d) {
        const __m128i raw = load4(in);
        const __m128i a = _mm_and_si128(raw, v.alphaMask);
        if (allOf(a, _mm_setzero_si128())) {
            return;
        }
        __m128i result = raw;
        if (M != Mode::Blend || !allOf(a, v.alphaMask)) {
            result = premultipliedBlock<M>(raw, d, v);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), result);
    };
    // As for blits: a last block overlapping the one before, over the pixels as they were.
    const int last = n - 4;
    const __m128i before = load4(dst + last);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        block(dst + i, src + i, load4(dst + i));
    }
    if (i < n) {
        block(dst + last, src + last, before);
    }
}

#if defined(SALON_BLIT_WIDE)

bool cpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#define SALON_AVX2 __attribute__((target("avx2")))

SALON_AVX2 inline __m256i load8(const Pixel* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// mul8 on every 16-bit lane, as mul8x.
SALON_AVX2 inline __m256i mul8x8(__m256i x, __m256i y) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(1));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// Eight target pixels `d` with eight premultiplied ones from `in` blended over them into
// `out`; `spread` puts each pixel's alpha byte in all four of its bytes.
SALON_AVX2 inline void blendPremultiplied8(Pixel* out, const Pixel* in, __m256i d, __m256i alpha,
                                           __m256i spread) {
    const __m256i raw = load8(in);
    const __m256i a = _mm256_and_si256(raw, alpha);
    if (_mm256_testz_si256(a, a)) {
        return;
    }
    __m256i result = raw;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) != -1) {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i keep =
            _mm256_xor_si256(_mm256_shuffle_epi8(raw, spread), _mm256_set1_epi32(-1));
        const __m256i lo = mul8x8(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(keep, zero));
        const __m256i hi = mul8x8(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(keep, zero));
        result = _mm256_add_epi8(raw, _mm256_packus_epi16(lo, hi));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), result);
}

// Eight target pixels `d` with eight from `in`, tinted by `tint` (widened), added over
// them into `out`: blendPixel's ADD, as the SSE2 loop composes it. `spread` puts each
// widened pixel's alpha lane in its three colour lanes, and zero in the alpha lane.
SALON_AVX2 inline void addTinted8(Pixel* out, const Pixel* in, __m256i d, __m256i alpha,
                                  __m256i tint, __m256i spread) {
    const __m256i raw = load8(in);
    if (_mm256_testz_si256(raw, alpha)) {
        return; // clear, and tinting keeps them clear
    }
    const __m256i zero = _mm256_setzero_si256();
    const __m256i slo = mul8x8(_mm256_unpacklo_epi8(raw, zero), tint);
    const __m256i shi = mul8x8(_mm256_unpackhi_epi8(raw, zero), tint);
    const __m256i lo = _mm256_add_epi16(_mm256_unpacklo_epi8(d, zero),
                                        mul8x8(slo, _mm256_shuffle_epi8(slo, spread)));
    const __m256i hi = _mm256_add_epi16(_mm256_unpackhi_epi8(d, zero),
                                        mul8x8(shi, _mm256_shuffle_epi8(shi, spread)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(lo, hi));
}

SALON_AVX2 void addTintedAvx2(Pixel* dst, const Pixel* src, int n, const Params& p) {
    const int place = p.layout.a / 8;
    alignas(32) std::uint8_t order[32];
    for (int i = 0; i < 32; ++i) {
        // Byte i of a widened pair of pixels: lane i / 2 of pixel i / 8; its low byte
        // takes the pixel's alpha lane's low byte, the alpha lane and high bytes zero.
        const int pixel = (i % 16) / 8, lane = (i % 8) / 2;
        order[i] =
            static_cast<std::uint8_t>(i % 2 == 0 && lane != place ? pixel * 8 + place * 2 : 0x80);
    }
    const __m256i spread = _mm256_load_si256(reinterpret_cast<const __m256i*>(order));
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(p.alphaMask));
    const __m256i tint =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(p.tint)), _mm256_setzero_si256());
    const int last = n - 8;
    const __m256i before = load8(dst + last);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        addTinted8(dst + i, src + i, load8(dst + i), alpha, tint, spread);
    }
    if (i < n) {
        addTinted8(dst + last, src + last, before, alpha, tint, spread);
    }
}

// blitPremultipliedSse2's BLEND eight pixels at a time, on CPUs with AVX2: the same
// products, each pixel's alpha spread by a byte shuffle and 255 - a by a flip of its bits.
SALON_AVX2 void blendPremultipliedAvx2(Pixel* dst, const Pixel* src, int n, const Vectors& v,
                                       const Params& p) {
    if (n < 8) {
        blitPremultipliedSse2<Mode::Blend>(dst, src, n, v, p);
        return;
    }
    const int place = p.layout.a / 8;
    alignas(32) std::uint8_t order[32];
    for (int i = 0; i < 32; ++i) {
        order[i] = static_cast<std::uint8_t>((i % 16) / 4 * 4 + place);
    }
    const __m256i spread = _mm256_load_si256(reinterpret_cast<const __m256i*>(order));
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(p.alphaMask));
    // As for blits: a last block overlapping the one before, over the pixels as they were.
    const int last = n - 8;
    const __m256i before = load8(dst + last);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        blendPremultiplied8(dst + i, src + i, load8(dst + i), alpha, spread);
    }
    if (i < n) {
        blendPremultiplied8(dst + last, src + last, before, alpha, spread);
    }
}
#endif

// A constant colour over a row: `out = add + d * k1 [+ d * k2]` per lane, saturated, with
// the constants chosen per mode so every lane equals blendPixel's.
struct FillVectors {
    __m128i add;
    Lanes k1, k2;
};

template <Mode M>
inline __m128i fillBlock(__m128i d, const FillVectors& f) {
    if constexpr (M == Mode::Add) {
        return _mm_adds_epu8(d, f.add);
    } else if constexpr (M == Mode::Blend) {
        return _mm_add_epi8(f.add, narrow(mul8x(widen(d), f.k1)));
    } else if constexpr (M == Mode::Mod) {
        return narrow(mul8x(widen(d), f.k1));
    } else {
        const Lanes dd = widen(d);
        return narrow(add16(mul8x(dd, f.k1), mul8x(dd, f.k2)));
    }
}

template <Mode M>
void fillRowSse2(Pixel* dst, int n, const FillVectors& f, const Params& p) {
    if (n < 4) {
        fillRowPortable<M>(dst, n, p);
        return;
    }
    // As for blits: a last block overlapping the one before, over the pixels as they were.
    const int last = n - 4;
    const __m128i before = load4(dst + last);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), fillBlock<M>(load4(dst + i), f));
    }
    if (i < n) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + last), fillBlock<M>(before, f));
    }
}

#endif

Pixel* rowOf(const PixelView& v, int x, int y) {
    return v.pixels + static_cast<std::ptrdiff_t>(y) * v.pitch + x;
}

const Pixel* rowOf(const ConstPixelView& v, int x, int y) {
    return v.pixels + static_cast<std::ptrdiff_t>(y) * v.pitch + x;
}

template <typename Row>
void eachRow(const PixelView& target, const ConstPixelView& source, const Area& a, Row row) {
    for (int y = 0; y < a.h; ++y) {
        row(rowOf(target, a.x, a.y + y), rowOf(source, a.sx, a.sy + y), a.w);
    }
}

template <Mode M, bool Tinted>
void blitArea(const PixelView& target, const ConstPixelView& source, const Area& area,
              const Params& p, bool vector) {
#if defined(__SSE2__)
    if (vector) {
        const Vectors v = vectorsOf(p);
        if (p.opaqueMask) {
            eachRow(target, source, area, [&v, &p](Pixel* d, const Pixel* s, int n) {
                blitRowSse2<M, Tinted, true>(d, s, n, v, p);
            });
        } else {
            eachRow(target, source, area, [&v, &p](Pixel* d, const Pixel* s, int n) {
                blitRowSse2<M, Tinted, false>(d, s, n, v, p);
            });
        }
        return;
    }
#else
    (void)vector;
#endif
    eachRow(target, source, area,
            [&p](Pixel* d, const Pixel* s, int n) { blitRowPortable<M, Tinted>(d, s, n, p); });
}

// An opaque run copied: the short ones a strand's rows are made of in a loop of its own
// (a call to memmove costs more than they do), long ones by memmove.
inline void copyRun(Pixel* dst, const Pixel* src, int n) {
#if defined(__SSE2__)
    if (n >= 4 && n <= 64) {
        // Blocks of four, the last one overlapping the one before: a copy writes the
        // same pixels twice over.
        const int last = n - 4;
        for (int i = 0; i < last; i += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), load4(src + i));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + last), load4(src + last));
        return;
    }
#endif
    std::memmove(dst, src, static_cast<std::size_t>(n) * sizeof(Pixel));
}

// Row by row along the source's alpha runs: clear runs are left as they are, which BLEND
// and ADD do to clear pixels anyway, and untinted BLEND copies opaque runs, which it
// composes to the source pixel itself; the rest is blended as usual.
template <Mode M, bool Tinted>
void blitRuns(const PixelView& target, const ConstPixelView& source, const Area& area,
              const Params& p, bool vector, const AlphaRuns& runs) {
    static_assert(M == Mode::Blend || M == Mode::Add);
#if defined(__SSE2__)
    const Vectors v = vectorsOf(p);
#endif
    const auto blend = [&](Pixel* d, const Pixel* s, int n) {
#if defined(__SSE2__)
        if (vector) {
            blitRowSse2<M, Tinted, false>(d, s, n, v, p);
            return;
        }
#else
        (void)vector;
#endif
        blitRowPortable<M, Tinted>(d, s, n, p);
    };
    const auto blendPremultiplied = [&](Pixel* d, const Pixel* s, int n) {
#if defined(SALON_BLIT_WIDE)
        if (M == Mode::Blend && p.wide) {
            blendPremultipliedAvx2(d, s, n, v, p);
            return;
        }
#endif
#if defined(__SSE2__)
        if (vector) {
            blitPremultipliedSse2<M>(d, s, n, v, p);
            return;
        }
#endif
        blitPremultipliedPortable<M>(d, s, n, p);
    };
    // Packed runs hold the source's rows in one stream, mixed ones premultiplied: what an
    // untinted draw takes; a tinted one reads the source itself.
    const Pixel* packed = Tinted ? nullptr : runs.packedPixels().data();
    const int x0 = area.sx, x1 = area.sx + area.w;
    for (int y = 0; y < area.h; ++y) {
        Pixel* d = rowOf(target, area.x, area.y + y);
        const Pixel* s = rowOf(source, x0, area.sy + y);
        const std::span<const AlphaRuns::Run> row = runs.row(area.sy + y);
        for (std::size_t k = 0; k < row.size() && row[k].x < x1; ++k) {
            const int a = std::max(row[k].x, x0);
            const int b = std::min(k + 1 < row.size() ? row[k + 1].x : runs.width(), x1);
            if (a >= b || row[k].kind == AlphaRuns::Kind::Clear) {
                continue;
            }
            if (M == Mode::Blend && !Tinted && row[k].kind == AlphaRuns::Kind::Opaque) {
                copyRun(d + (a - x0), packed ? packed + row[k].at + (a - row[k].x) : s + (a - x0),
                        b - a);
            } else if (packed) {
                blendPremultiplied(d + (a - x0), packed + row[k].at + (a - row[k].x), b - a);
            } else {
                blend(d + (a - x0), s + (a - x0), b - a);
            }
        }
    }
}

template <Mode M>
void blitMode(const PixelView& target, const ConstPixelView& source, const Area& area,
              const Params& p, bool tinted, bool vector) {
    if (tinted) {
        blitArea<M, true>(target, source, area, p, vector);
    } else {
        blitArea<M, false>(target, source, area, p, vector);
    }
}

template <Mode M>
void fillArea(const PixelView& target, const Area& a, const Params& p, bool vector) {
#if defined(__SSE2__)
    if (vector) {
        const Color4B c = p.color;
        const PixelLayout& l = p.layout;
        const std::uint32_t keep = 255u - c.a;
        const auto splat = [](Pixel px) { return _mm_set1_epi32(static_cast<int>(px)); };
        FillVectors f{};
        if constexpr (M == Mode::Blend) {
            f.add = splat(l.pack(mul8(c.r, c.a), mul8(c.g, c.a), mul8(c.b, c.a), c.a));
            f.k1 = widen(splat(l.pack(keep, keep, keep, keep)));
        } else if constexpr (M == Mode::Add) {
            f.add = splat(l.pack(mul8(c.r, c.a), mul8(c.g, c.a), mul8(c.b, c.a), 0));
        } else if constexpr (M == Mode::Mod) {
            f.k1 = widen(splat(l.pack(c.r, c.g, c.b, 255)));
        } else {
            f.k1 = widen(splat(l.pack(c.r, c.g, c.b, 0)));
            f.k2 = widen(splat(l.pack(keep, keep, keep, 255)));
        }
        for (int y = 0; y < a.h; ++y) {
            fillRowSse2<M>(rowOf(target, a.x, a.y + y), a.w, f, p);
        }
        return;
    }
#else
    (void)vector;
#endif
    for (int y = 0; y < a.h; ++y) {
        fillRowPortable<M>(rowOf(target, a.x, a.y + y), a.w, p);
    }
}

} // namespace

Blitter::Blitter(const PixelLayout& layout, Kernel kernel) : m_layout(layout) {
    if (!byteLanes(m_layout)) {
        m_layout = PixelLayout{};
    }
#if defined(__SSE2__)
    m_vector = kernel == Kernel::Best;
#if defined(SALON_BLIT_WIDE)
    m_wide = m_vector && cpuHasAvx2();
#endif
#else
    (void)kernel;
#endif
}

void Blitter::blit(const PixelView& target, const PixelRect& clip, const ConstPixelView& source,
                   const PixelRect& from, PixelPoint at, bool opaque, Color4B tint, BlendMode mode,
                   const AlphaRuns* runs) const {
    if (!usable(target) || !usable(source) || from.w <= 0 || from.h <= 0) {
        return;
    }
    // Source pixel (sx, sy) lands on target pixel (sx + dx, sy + dy).
    const std::int64_t dx = std::int64_t{at.x} - from.x;
    const std::int64_t dy = std::int64_t{at.y} - from.y;
    std::int64_t x0 = std::max(std::int64_t{from.x}, std::int64_t{0}) + dx;
    std::int64_t y0 = std::max(std::int64_t{from.y}, std::int64_t{0}) + dy;
    std::int64_t x1 = std::min(std::int64_t{from.x} + from.w, std::int64_t{source.width}) + dx;
    std::int64_t y1 = std::min(std::int64_t{from.y} + from.h, std::int64_t{source.height}) + dy;
    if (!cut(x0, y0, x1, y1, clip, target.width, target.height)) {
        return;
    }
    const Area area{static_cast<int>(x0),      static_cast<int>(y0),
                    static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                    static_cast<int>(x0 - dx), static_cast<int>(y0 - dy)};

    const Mode m = modeOf(mode);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    if ((m == Mode::Blend || m == Mode::Add) && tint.a == 0) {
        return; // fully faded: nothing shows
    }
    Params p;
    p.layout = m_layout;
    p.alphaMask = 0xffu << m_layout.a;
    p.opaqueMask = opaque ? p.alphaMask : 0;
    p.tint = m_layout.pack(tint.r, tint.g, tint.b, tint.a);
    p.fadeOnly = tint.r == 255 && tint.g == 255 && tint.b == 255;
    p.wide = m_wide;
    if (!tinted && (m == Mode::None || (m == Mode::Blend && opaque))) {
        // A plain copy; opaque sources get their alpha byte set to 255 on the way.
        for (int y = 0; y < area.h; ++y) {
            Pixel* d = rowOf(target, area.x, area.y + y);
            const Pixel* s = rowOf(source, area.sx, area.sy + y);
            if (!opaque) {
                std::memmove(d, s, static_cast<std::size_t>(area.w) * sizeof(Pixel));
                continue;
            }
            copyRowOpaque(d, s, area.w, p.opaqueMask);
        }
        return;
    }
    if (runs && !runs->empty() && !opaque && runs->width() == source.width &&
        runs->height() == source.height) {
        if (m == Mode::Blend) {
            tinted ? blitRuns<Mode::Blend, true>(target, source, area, p, m_vector, *runs)
                   : blitRuns<Mode::Blend, false>(target, source, area, p, m_vector, *runs);
            return;
        }
        if (m == Mode::Add) {
            tinted ? blitRuns<Mode::Add, true>(target, source, area, p, m_vector, *runs)
                   : blitRuns<Mode::Add, false>(target, source, area, p, m_vector, *runs);
            return;
        }
    }
    switch (m) {
    case Mode::None:
        blitMode<Mode::None>(target, source, area, p, tinted, m_vector);
        break;
    case Mode::Blend:
        blitMode<Mode::Blend>(target, source, area, p, tinted, m_vector);
        break;
    case Mode::Add:
        blitMode<Mode::Add>(target, source, area, p, tinted, m_vector);
        break;
    case Mode::Mod:
        blitMode<Mode::Mod>(target, source, area, p, tinted, m_vector);
        break;
    case Mode::Mul:
        blitMode<Mode::Mul>(target, source, area, p, tinted, m_vector);
        break;
    }
}

void Blitter::fill(const PixelView& target, const PixelRect& clip, const PixelRect& rect,
                   Color4B color, BlendMode mode) const {
    if (!usable(target) || rect.w <= 0 || rect.h <= 0) {
        return;
    }
    std::int64_t x0 = rect.x, y0 = rect.y;
    std::int64_t x1 = std::int64_t{rect.x} + rect.w, y1 = std::int64_t{rect.y} + rect.h;
    if (!cut(x0, y0, x1, y1, clip, target.width, target.height)) {
        return;
    }
    const Area area{static_cast<int>(x0),
                    static_cast<int>(y0),
                    static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0),
                    0,
                    0};
    Mode m = modeOf(mode);
    if ((m == Mode::Blend || m == Mode::Add) && color.a == 0) {
        return;
    }
    if (m == Mode::Blend && color.a == 255) {
        m = Mode::None; // an opaque colour replaces what is there
    }
    Params p;
    p.layout = m_layout;
    p.color = color;
    switch (m) {
    case Mode::None: {
        const Pixel px = m_layout.pack(color.r, color.g, color.b, color.a);
        for (int y = 0; y < area.h; ++y) {
            std::fill_n(rowOf(target, area.x, area.y + y), area.w, px);
        }
        break;
    }
    case Mode::Blend:
        fillArea<Mode::Blend>(target, area, p, m_vector);
        break;
    case Mode::Add:
        fillArea<Mode::Add>(target, area, p, m_vector);
        break;
    case Mode::Mod:
        fillArea<Mode::Mod>(target, area, p, m_vector);
        break;
    case Mode::Mul:
        fillArea<Mode::Mul>(target, area, p, m_vector);
        break;
    }
}

} // namespace engine::canvas

#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Products of bytes scaled back to bytes (x * y / 255), one helper per rounding rule and
// width. Every pixel the canvas draws goes through these, so each rule lives once.

// Rounded down, as SDL's software blits round (their tinted, faded, added and modulated
// results are matched bit for bit). Exact for every product of bytes.
inline std::uint32_t mul8(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y;
    return (t + 1 + (t >> 8)) >> 8;
}

// mul8 on the two bytes a word holds in its 16-bit halves (0x00ff00ff lanes) by `m`:
// 255 * 255 and the rounding step stay below 65536, so nothing carries.
inline std::uint32_t mul8Pair(std::uint32_t pair, std::uint32_t m) {
    const std::uint32_t t = pair * m;
    return ((t + 0x00010001u + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

#if defined(__SSE2__)
// mul8 on every 16-bit lane of bytes: x * y / 255 rounded down is the high half of
// (x * y + 1) * 257 for every product of bytes, so one multiply-high does it exactly.
inline __m128i mul8x(__m128i x, __m128i y) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(1));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}
#endif

// Rounded to the nearest: how a node's opacity and colour combine with its parent's.
inline std::uint8_t mul8Nearest(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

} // namespace engine

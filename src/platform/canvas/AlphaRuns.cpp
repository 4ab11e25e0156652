/*
 * Sorts a picture's pixels by alpha into runs, row after row, and can pack the visible ones into
 * one stream. AlphaRuns::of scans each row, finds where a stretch of one kind ends and appends it,
 * with m_rowStart marking where each row's runs begin. AlphaRuns::packed starts from that result
 * and makes two more passes, one to count the pixels to keep and one to copy them. Both give an
 * empty object when of refuses the picture.
 */
#include "platform/canvas/AlphaRuns.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::canvas {

namespace {

AlphaRuns::Kind kindOf(std::uint32_t alpha) {
    if (alpha == 0) {
        return AlphaRuns::Kind::Clear;
    }
    return alpha == 255 ? AlphaRuns::Kind::Opaque : AlphaRuns::Kind::Mixed;
}

// `p`'s colour bytes times its alpha, the alpha byte as it is.
std::uint32_t premultiplied(std::uint32_t p, const PixelLayout& l) {
    const std::uint32_t a = (p >> l.a) & 0xffu;
    std::uint32_t out = a << l.a;
    // Each product is at most 255, so no channel spills into its neighbour. A colour byte of 200
    // at alpha 128 becomes 100.
    for (const int shift : {l.r, l.g, l.b}) {
        out |= mul8((p >> shift) & 0xffu, a) << shift;
    }
    return out;
}

// Past the pixels from `x` on whose alpha is row[x - 1]'s (0 or 255), four at a time; the
// pixel by pixel loop after it finds the exact end. Most of a turned copy is clear box.
int endOfSame(const std::uint32_t* row, int x, int width, const PixelLayout& layout) {
#if defined(__SSE2__)
    const std::uint32_t mask = 0xffu << layout.a;
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(mask));
    // Needs x >= 1, since the pixel before x supplies the alpha to match.
    const __m128i want = _mm_set1_epi32(static_cast<int>(row[x - 1] & mask));
    // The bound keeps each four-pixel load inside the row; loadu allows for rows that are not
    // 16-byte aligned.
    for (; x + 4 <= width; x += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        // The mask has one bit per byte, so 0xffff means all four pixels match. On a mismatch x
        // stays at the start of the block.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, alpha), want)) != 0xffff) {
            break;
        }
    }
#else
    (void)row, (void)width, (void)layout;
#endif
    // Without SSE2 this is x unchanged, and the caller's loop does the whole search.
    return x;
}

// Adds a run, joining it to the last one of the row when they are of a kind.
void append(std::vector<AlphaRuns::Run>& runs, std::size_t rowFirst, int x, AlphaRuns::Kind kind) {
    // The rowFirst test stops a row from joining the previous row's last run. Joining needs no
    // update, as a run's end is implied by the next start.
    if (runs.size() > rowFirst && runs.back().kind == kind) {
        return;
    }
    runs.push_back({x, kind});
}

} // namespace

// A row of 3 clear, 2 mixed and 15 opaque pixels gives two runs: the clear stretch is under
// kMinRun and counts as mixed, the next two join it, and an opaque run starts at 5.
AlphaRuns AlphaRuns::of(const ConstPixelView& picture, const PixelLayout& layout) {
    AlphaRuns out;
    // The pitch counts pixels, not bytes.
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 ||
        picture.pitch < picture.width) {
        return out;
    }
    // Widened first so that a large picture does not overflow int.
    const std::int64_t pixels = std::int64_t{picture.width} * picture.height;
    // The height is added because every row has at least one run. For 100 x 50 the limit is 5000 /
    // 16 + 50 = 362.
    const std::int64_t most = pixels / (2 * kMinRun) + picture.height;
    out.m_width = picture.width;
    out.m_height = picture.height;
    out.m_rowStart.reserve(static_cast<std::size_t>(picture.height) + 1);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        const std::size_t first = out.m_runs.size();
        out.m_rowStart.push_back(static_cast<std::uint32_t>(first));
        int x = 0;
        while (x < picture.width) {
            const Kind kind = kindOf((row[x] >> layout.a) & 0xffu);
            // Mixed covers many alpha values, so the equal-alpha search would not fit it.
            int end = kind == Kind::Mixed ? x + 1 : endOfSame(row, x + 1, picture.width, layout);
            while (end < picture.width && kindOf((row[end] >> layout.a) & 0xffu) == kind) {
                ++end;
            }
            append(out.m_runs, first, x, end - x < kMinRun ? Kind::Mixed : kind);
            x = end;
        }
        if (static_cast<std::int64_t>(out.m_runs.size()) > most) {
            // A fresh object, because out already has row starts and would not report empty().
            return AlphaRuns{};
        }
    }
    // The closing entry lets the last row find its end as the others do.
    out.m_rowStart.push_back(static_cast<std::uint32_t>(out.m_runs.size()));
    return out;
}

AlphaRuns AlphaRuns::packed(const ConstPixelView& picture, const PixelLayout& layout) {
    AlphaRuns out = of(picture, layout);
    if (out.empty()) {
        return out;
    }
    std::size_t shown = 0;
    for (int y = 0; y < out.m_height; ++y) {
        const auto first = out.m_runs.begin() + out.m_rowStart[static_cast<std::size_t>(y)];
        const auto last = out.m_runs.begin() + out.m_rowStart[static_cast<std::size_t>(y) + 1];
        for (auto r = first; r != last; ++r) {
            const int end = r + 1 != last ? (r + 1)->x : out.m_width;
            if (r->kind != Kind::Clear) {
                shown += static_cast<std::size_t>(end - r->x);
            }
        }
    }
    out.m_packed.reserve(shown);
    for (int y = 0; y < out.m_height; ++y) {
        const std::uint32_t* row = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        const auto first = out.m_runs.begin() + out.m_rowStart[static_cast<std::size_t>(y)];
        const auto last = out.m_runs.begin() + out.m_rowStart[static_cast<std::size_t>(y) + 1];
        for (auto r = first; r != last; ++r) {
            const int end = r + 1 != last ? (r + 1)->x : out.m_width;
            if (r->kind != Kind::Clear) {
                // Taken before the copy, so it points at the run's first pixel. With 10 clear, 20
                // opaque and 10 mixed pixels in the first row, the opaque run gets 0 and the mixed
                // one 20.
                r->at = static_cast<std::uint32_t>(out.m_packed.size());
                if (r->kind == Kind::Opaque) {
                    // Copied as they are, since multiplying by 255 / 255 changes nothing.
                    out.m_packed.insert(out.m_packed.end(), row + r->x, row + end);
                    continue;
                }
                for (int x = r->x; x < end; ++x) {
                    out.m_packed.push_back(premultiplied(row[x], layout));
                }
            }
        }
    }
    return out;
}

} // namespace engine::canvas

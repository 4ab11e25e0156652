/*
 * Checks how AlphaRuns splits rows of pixels into clear, opaque and mixed stretches. Pictures are
 * spelled as letters, turned into pixels by rowOf, split by AlphaRuns::of or AlphaRuns::packed,
 * and spelled back by describe so that a mismatch reads as text. The same table of rows feeds the
 * plain and the packed test, and the packed runs are held to the plain ones. The last test covers
 * pictures for which no runs are made at all.
 */
#include "platform/canvas/AlphaRuns.h"
#include "platform/canvas/PixelBlend.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::canvas::AlphaRuns;
using engine::canvas::ConstPixelView;
using engine::canvas::PixelLayout;

// A row written as letters: '.' clear, '#' opaque, 'o' half; runs as "kind@x" joined.
std::vector<std::uint32_t> rowOf(const std::string& pattern, const PixelLayout& l) {
    std::vector<std::uint32_t> px;
    for (const char ch : pattern) {
        // Any letter but '.' and '#' becomes alpha 128, so a mistyped pattern gives half pixels
        // and no error.
        const std::uint32_t a = ch == '.' ? 0u : ch == '#' ? 255u : 128u;
        px.push_back(l.pack(10, 20, 30, a));
    }
    return px;
}

// Only the start of a run is written, as its length follows from the next start: "#@0 .@8" in a
// row of 16 is eight opaque and then eight clear pixels.
std::string describe(const AlphaRuns& runs, int y) {
    std::string out;
    for (const AlphaRuns::Run& r : runs.row(y)) {
        const char kind = r.kind == AlphaRuns::Kind::Clear    ? '.'
                          : r.kind == AlphaRuns::Kind::Opaque ? '#'
                                                              : 'o';
        out += (out.empty() ? "" : " ") + std::string(1, kind) + "@" + std::to_string(r.x);
    }
    return out;
}

struct RowCase {
    const char* pattern;
    const char* runs;
};

// Stretches shorter than eight pixels are blended with their neighbours, which join them.
const RowCase kRows[] = {
    {"................", ".@0"},     {"########........", "#@0 .@8"},
    {"...#############", "o@0 #@3"}, {"oooooooo########", "o@0 #@8"},
    {"########..######", "#@0 o@8"}, {"........#o......", ".@0 o@8"},
    {"o...............", "o@0 .@1"}, {"############ooo#", "#@0 o@12"},
};

TEST(AlphaRuns, RowsAsRunsOfAtLeastEightPixels) {
    // One table serves both layouts: the colours are the same in every pixel, so only alpha, read
    // from the layout's own place, can part the runs.
    for (const PixelLayout l : {engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32),
                                engine::sdl::layoutOf(SDL_PIXELFORMAT_ARGB8888)}) {
        for (const RowCase& c : kRows) {
            std::vector<std::uint32_t> px = rowOf(c.pattern, l);
            const int w = static_cast<int>(px.size());
            // Two rows alike: each has runs of its own.
            px.insert(px.end(), px.begin(), px.end());
            const AlphaRuns runs = AlphaRuns::of(ConstPixelView{px.data(), w, w, 2}, l);
            ASSERT_FALSE(runs.empty()) << c.pattern;
            EXPECT_EQ(describe(runs, 0), c.runs) << c.pattern;
            EXPECT_EQ(describe(runs, 1), c.runs) << c.pattern;
            EXPECT_EQ(runs.width(), w);
        }
    }
}

// Packed runs are the same runs, with the pixels of all but the clear ones end to end,
// mixed ones premultiplied.
TEST(AlphaRuns, PackedHoldTheShownPixelsInReadingOrder) {
    const PixelLayout l = engine::sdl::layoutOf(SDL_PIXELFORMAT_ARGB8888);
    const int w = 16;
    std::vector<std::uint32_t> px;
    for (const RowCase& c : kRows) {
        const std::vector<std::uint32_t> row = rowOf(c.pattern, l);
        px.insert(px.end(), row.begin(), row.end());
    }
    for (std::size_t i = 0; i < px.size(); ++i) {
        // There are 128 pixels, so i stays within one byte and changes red alone; alpha, and with
        // it the runs, stays as the pattern has it.
        px[i] ^= static_cast<std::uint32_t>(i) << l.r; // every pixel told apart
    }
    const int h = static_cast<int>(px.size()) / w;
    const ConstPixelView view{px.data(), w, w, h};
    const AlphaRuns plain = AlphaRuns::of(view, l);
    const AlphaRuns packed = AlphaRuns::packed(view, l);
    ASSERT_FALSE(packed.empty());
    EXPECT_TRUE(plain.packedPixels().empty());
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(describe(packed, y), describe(plain, y));
        const auto row = packed.row(y);
        for (std::size_t k = 0; k < row.size(); ++k) {
            const int end = k + 1 < row.size() ? row[k + 1].x : w;
            if (row[k].kind == AlphaRuns::Kind::Clear) {
                continue;
            }
            // `at` is the index of the run's first pixel in packedPixels. Clear runs take no room
            // there: "########........" stores 8 pixels, not 16, and the next row's first shown
            // run follows straight on.
            EXPECT_EQ(row[k].at, shown.size()) << "row " << y << " run " << k;
            for (int x = row[k].x; x < end; ++x) {
                const std::uint32_t p = px[static_cast<std::size_t>(y * w + x)];
                const std::uint32_t a = (p >> l.a) & 0xffu;
                // Half alpha takes a green of 20 to 20 * 128 / 255, which is 10. A clear pixel
                // inside a mixed run is still stored, as zero.
                const auto times = [&](int shift) { return engine::mul8((p >> shift) & 0xffu, a); };
                shown.push_back(row[k].kind == AlphaRuns::Kind::Opaque
                                    ? p
                                    : l.pack(times(l.r), times(l.g), times(l.b), a));
            }
        }
    }
    EXPECT_EQ(
        std::vector<std::uint32_t>(packed.packedPixels().begin(), packed.packedPixels().end()),
        shown);
    EXPECT_TRUE(AlphaRuns::packed(ConstPixelView{nullptr, w, w, 1}, l).empty());
}

TEST(AlphaRuns, NoneWhereTheyWouldNotPay) {
    const PixelLayout l = engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32);
    // Clear and opaque stretches of eight, one after the other: runs of eight on average.
    std::string busy;
    for (int i = 0; i < 16; ++i) {
        busy += i % 2 ? "########" : "........";
    }
    std::vector<std::uint32_t> px = rowOf(busy, l);
    const int w = static_cast<int>(px.size());
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{px.data(), w, w, 1}, l).empty());
    // Views that cannot be read give no runs either: no pixels, a pitch of 127 for a width of 128,
    // and a width of zero.
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{nullptr, w, w, 1}, l).empty());
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{px.data(), w - 1, w, 1}, l).empty());
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{px.data(), w, 0, 1}, l).empty());
}

} // namespace

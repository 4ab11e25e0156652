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
        const std::uint32_t a = ch == '.' ? 0u : ch == '#' ? 255u : 128u;
        px.push_back(l.pack(10, 20, 30, a));
    }
    return px;
}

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
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{nullptr, w, w, 1}, l).empty());
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{px.data(), w - 1, w, 1}, l).empty());
    EXPECT_TRUE(AlphaRuns::of(ConstPixelView{px.data(), w, 0, 1}, l).empty());
}

} // namespace

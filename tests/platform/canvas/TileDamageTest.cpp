/*
 * Checks how marked pixel rects become runs of whole tiles, and how a rect finds those runs again.
 * The path is the same throughout: reset gives the view, mark takes rects, and collectRuns comes
 * before anything reads runs() or calls forRunsIn. The tile counts are read without collecting.
 * The expected numbers are written out for tiles of 16 pixels.
 */
#include "platform/canvas/TileDamage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::PixelRect;
using engine::canvas::TileDamage;

constexpr int kTile = TileDamage::kTile;

// Returns a copy, as the TileDamage that holds the runs ends with this call.
std::vector<PixelRect> runsAfter(const PixelRect& view, std::initializer_list<PixelRect> marks) {
    TileDamage damage;
    damage.reset(view);
    for (const PixelRect& r : marks) {
        damage.mark(r);
    }
    damage.collectRuns();
    return damage.runs();
}

TEST(TileDamage, JoinsMarkedTilesIntoRunsCutToTheView) {
    struct Case {
        const char* name;
        PixelRect view;
        std::vector<PixelRect> marks;
        std::vector<PixelRect> runs;
    };
    const PixelRect view{0, 0, 100, 70}; // 7 by 5 tiles, the last ones partial
    // In the edge case the mark starts at 90,60, inside the tile at 80,48; cut at 100 and 70, that
    // leaves 20 by 22.
    const Case cases[] = {
        {"one pixel marks its tile", view, {{20, 20, 1, 1}}, {{16, 16, 16, 16}}},
        {"a box over tile edges", view, {{15, 15, 2, 2}}, {{0, 0, 32, 32}}},
        {"rows of the same columns join", view, {{0, 0, 20, 40}}, {{0, 0, 32, 48}}},
        {"different columns stay apart",
         view,
         {{0, 0, 20, 10}, {0, 16, 40, 10}},
         {{0, 0, 32, 16}, {0, 16, 48, 16}}},
        {"the view's edge cuts the last tiles", view, {{90, 60, 50, 50}}, {{80, 48, 20, 22}}},
        {"outside the view marks nothing", view, {{-50, 0, 40, 10}, {0, 70, 5, 5}}, {}},
        {"empty rects mark nothing", view, {{10, 10, 0, 5}, {10, 10, 5, -1}}, {}},
        {"a view that does not start at 0", {8, 4, 40, 40}, {{8, 4, 1, 1}}, {{8, 4, 16, 16}}},
    };
    for (const Case& c : cases) {
        TileDamage damage;
        damage.reset(c.view);
        for (const PixelRect& r : c.marks) {
            damage.mark(r);
        }
        damage.collectRuns();
        // Compares whole vectors, so the order of the runs counts too: the upper one comes first.
        EXPECT_EQ(damage.runs(), c.runs) << c.name;
    }
}

TEST(TileDamage, CountsEachTileOnce) {
    TileDamage damage;
    damage.reset({0, 0, 64, 64});
    EXPECT_EQ(damage.tiles(), 16u);
    damage.mark({0, 0, 20, 20});
    // Covers pixels 10 to 19 both ways, which are the same four tiles the first mark reached, so
    // the count stays at 4.
    damage.mark({10, 10, 10, 10});
    EXPECT_EQ(damage.marked(), 4u);
}

TEST(TileDamage, FindsEachRunARectReachesOnce) {
    const PixelRect view{0, 0, 160, 160};
    TileDamage damage;
    damage.reset(view);
    // A chequer of marked tiles: every run is one tile.
    for (int y = 0; y < 160; y += 2 * kTile) {
        for (int x = 0; x < 160; x += 2 * kTile) {
            damage.mark({x, y, 1, 1});
        }
    }
    damage.collectRuns();
    const std::vector<PixelRect>& runs = damage.runs();
    // Marks every 32 pixels over 160 give 5 along each axis, 5 * 5 = 25.
    ASSERT_EQ(runs.size(), 25u);
    for (const PixelRect& probe : {PixelRect{0, 0, 160, 160}, PixelRect{20, 20, 50, 30},
                                   PixelRect{33, 0, 2, 160}, PixelRect{-10, -10, 5, 5}}) {
        // A multiset keeps repeats, so a run reported twice counts 2 and fails.
        std::multiset<std::size_t> found;
        damage.forRunsIn(probe, [&](std::size_t run) { found.insert(run); });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            PixelRect both;
            // Testing every run against the probe gives the expected answer: the probe at 20,20
            // meets only the runs at 32,32 and 64,32.
            EXPECT_EQ(found.count(i), engine::intersect(runs[i], probe, both) ? 1u : 0u)
                << "run " << i << " probe " << probe.x << "," << probe.y;
        }
    }
    // A run spanning several tiles is found once however many of its tiles a rect covers.
    const std::vector<PixelRect> one = runsAfter(view, {{0, 0, 160, 40}});
    // 40 pixels down reach three rows of the same ten columns, which join into one run.
    ASSERT_EQ(one.size(), 1u);
    TileDamage wide;
    wide.reset(view);
    wide.mark({0, 0, 160, 40});
    wide.collectRuns();
    int calls = 0;
    wide.forRunsIn(view, [&](std::size_t) { ++calls; });
    EXPECT_EQ(calls, 1);
}

} // namespace

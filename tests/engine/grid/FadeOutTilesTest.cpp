/*
 * Checks the direction of the four tile fade-outs by comparing two opposite corner tiles halfway
 * through, and that both are gone at the end.
 */
#include "GridFixture.h"

#include "engine/grid/FadeOutTiles.h"

#include <functional>
#include <utility>

namespace {

using namespace grid_test;

TEST_F(GridFixture, TilesFadeInTheirSweepsOrder) {
    // Bottom-left corner tile (0, 0), top-right one (7, 9): one goes first, the other last.
    const auto size = [this](int i, int j) {
        const Quad3& q = static_cast<TiledGrid3D*>(node->getGrid())->tile(i, j);
        // A tile's width stands for its progress: it shrinks to 0 as the tile disappears.
        return q.br.x - q.bl.x;
    };
    // The flag says whether the bottom-left corner goes first, as it does for the sweeps towards
    // the top right and upwards.
    const std::pair<std::function<engine::FiniteTimeAction*()>, bool> sweeps[] = {
        {[] { return engine::FadeOutTRTiles::create(1.f, kCells); }, true},
        {[] { return engine::FadeOutBLTiles::create(1.f, kCells); }, false},
        {[] { return engine::FadeOutUpTiles::create(1.f, kCells); }, true},
        {[] { return engine::FadeOutDownTiles::create(1.f, kCells); }, false}};
    for (const auto& [sweep, bottomFirst] : sweeps) {
        run(sweep(), 0.5);
        // At 0.5 of 1 second the narrower corner is the one the sweep reached first.
        EXPECT_EQ(size(0, 0) < size(7, 9), bottomFirst);
        harness.stepFrames(30); // the end: the grid is off, its tiles all gone
        EXPECT_EQ(size(0, 0), 0.f);
        EXPECT_EQ(size(7, 9), 0.f);
    }
    EXPECT_FLOAT_EQ(engine::FadeOutTiles::left(0.f, 0.f), 1.f);
    EXPECT_FLOAT_EQ(engine::FadeOutTiles::left(1.f, 1.f), 0.f);
}

} // namespace

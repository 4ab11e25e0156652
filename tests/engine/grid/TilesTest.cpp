/*
 * Checks the two seeded tile effects: which tiles are switched off halfway, and where shuffled
 * tiles end up.
 */
#include "GridFixture.h"

#include "engine/grid/Tiles.h"

#include <cstdint>
#include <set>

namespace {

using namespace grid_test;

TEST_F(GridFixture, TurnOffTilesSwitchesOffAnEvenShareInASeededOrder) {
    const auto offAt = [this](std::uint32_t seed) {
        run(engine::TurnOffTiles::create(1.f, kCells, seed), 0.5);
        std::set<int> off;
        auto* t = static_cast<TiledGrid3D*>(node->getGrid());
        for (int i = 0; i < t->columns(); ++i) {
            for (int j = 0; j < t->rows(); ++j) {
                const Quad3& q = t->tile(i, j);
                // A tile that is off has shrunk to no width. The number i * 100 + j is unique
                // because there are only 10 rows.
                if (q.br.x == q.bl.x) {
                    off.insert(i * 100 + j);
                }
            }
        }
        // 30 + 31 frames outlast the one-second effect, so the next call starts without it.
        harness.stepFrames(31);
        return off;
    };
    const std::set<int> first = offAt(3);
    EXPECT_EQ(first.size(), 40u) << "half of 80 tiles";
    EXPECT_EQ(offAt(3), first);
    EXPECT_NE(offAt(4), first);
}

TEST_F(GridFixture, ShuffledTilesEndOnEachOthersPlaces) {
    engine::RefPtr<engine::ShuffleTiles> shuffle(engine::ShuffleTiles::create(1.f, kCells, 9));
    shuffle->startWithTarget(node);
    shuffle->update(1.f);
    // Rounding absorbs float error. Multisets are needed because neighbouring tiles share corner
    // positions: a place inside the grid counts four times.
    std::multiset<std::pair<long, long>> rest, now;
    for (const auto& [o, q] : corners()) {
        rest.insert({std::lround(o.x), std::lround(o.y)});
        now.insert({std::lround(q.x), std::lround(q.y)});
    }
    EXPECT_EQ(now, rest);
    EXPECT_TRUE(moved());
    shuffle->stop();
}

} // namespace

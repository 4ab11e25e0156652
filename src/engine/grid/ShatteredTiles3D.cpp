/*
 * Works out the broken tiles once at the start and writes the same stored quads on every update,
 * whatever the progress. gridStarted must run first, as update reads one stored quad per tile
 * without checking.
 */
#include "engine/grid/ShatteredTiles3D.h"

#include "engine/core/Random.h"
#include "engine/grid/TileJitter.h"

namespace engine {

ShatteredTiles3D* ShatteredTiles3D::create(float duration, Size gridSize, int range,
                                           bool shatterZ) {
    auto* action = new ShatteredTiles3D(duration, gridSize, range, shatterZ);
    action->autorelease();
    return action;
}

ShatteredTiles3D::ShatteredTiles3D(float duration, Size gridSize, int range, bool shatterZ)
    : TiledGrid3DAction(duration, gridSize), m_range(range), m_shatterZ(shatterZ) {}

ShatteredTiles3D* ShatteredTiles3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_range, m_shatterZ);
}

void ShatteredTiles3D::gridStarted() {
    Random random;
    // The fixed seed gives the same breakage on each run over the same grid.
    random.seed(1);
    // Without this a second start would append behind the old quads, while update reads from the
    // front.
    m_shattered.clear();
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            m_shattered.push_back(
                TileJitter::shaken(originalTile(i, j), random, m_range, m_shatterZ));
        }
    }
}

void ShatteredTiles3D::update(float /*t*/) {
    // k follows the order in which the quads were stored, column by column: with 4 rows, tile (2,
    // 1) is entry 9. Both loops must keep the same nesting.
    std::size_t k = 0;
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            setTile(i, j, m_shattered[k++]);
        }
    }
}

} // namespace engine

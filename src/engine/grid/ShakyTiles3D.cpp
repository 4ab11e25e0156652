/*
 * Shakes each tile anew on every update, always from its rest shape so that offsets do not pile
 * up.
 */
#include "engine/grid/ShakyTiles3D.h"

#include "engine/grid/GridMath.h"
#include "engine/grid/TileJitter.h"

namespace engine {

ShakyTiles3D* ShakyTiles3D::create(float duration, Size gridSize, int range, bool shakeZ) {
    auto* action = new ShakyTiles3D(duration, gridSize, range, shakeZ);
    action->autorelease();
    return action;
}

ShakyTiles3D::ShakyTiles3D(float duration, Size gridSize, int range, bool shakeZ)
    : TiledGrid3DAction(duration, gridSize), m_range(range), m_shakeZ(shakeZ) {}

ShakyTiles3D* ShakyTiles3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_range, m_shakeZ);
}

// Seeding here, not in the constructor, makes a second run of the same action begin the same
// sequence again.
void ShakyTiles3D::gridStarted() {
    m_random.seed(1);
}

void ShakyTiles3D::update(float /*t*/) {
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            // The generator carries on from one update to the next; seeding it here would repeat
            // the same offsets and freeze the tiles.
            setTile(i, j, TileJitter::shaken(originalTile(i, j), m_random, m_range, m_shakeZ));
        }
    }
}

} // namespace engine

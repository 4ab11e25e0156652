/*
 * Slides each tile in a straight line from its own cell to the one assigned to it. The assignment
 * is drawn once at the start from the seed, and each update places the tiles by progress alone.
 */
#include "engine/grid/ShuffleTiles.h"

#include "engine/grid/TileOrder.h"

namespace engine {

ShuffleTiles* ShuffleTiles::create(float duration, Size gridSize, std::uint32_t seed) {
    auto* action = new ShuffleTiles(duration, gridSize, seed);
    action->autorelease();
    return action;
}

ShuffleTiles::ShuffleTiles(float duration, Size gridSize, std::uint32_t seed)
    : TiledGrid3DAction(duration, gridSize), m_seed(seed) {}

// The copy keeps the seed, so it asks for the same shuffle.
ShuffleTiles* ShuffleTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_seed);
}

void ShuffleTiles::gridStarted() {
    m_places = TileOrder::shuffled(static_cast<std::size_t>(tiles().columns()) *
                                       static_cast<std::size_t>(tiles().rows()),
                                   m_seed);
}

void ShuffleTiles::update(float t) {
    const int rows = tiles().rows();
    std::size_t k = 0;
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < rows; ++j, ++k) {
            // Places are numbered column by column. With 4 rows, place 9 is column 9 / 4 = 2, row
            // 9 % 4 = 1.
            const std::size_t place = m_places[k];
            const Quad3& from = originalTile(i, j);
            const Quad3& to =
                originalTile(static_cast<int>(place) / rows, static_cast<int>(place) % rows);
            // All cells have one size, so the offset between bottom-left corners moves the whole
            // tile: none at t = 0, the full way at t = 1.
            setTile(i, j, from.translated((to.bl.x - from.bl.x) * t, (to.bl.y - from.bl.y) * t));
        }
    }
}

} // namespace engine

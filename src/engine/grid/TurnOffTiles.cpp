/*
 * Shuffles the tile numbers when the grid starts, then on each update blanks a leading part of
 * that order. Every tile is rewritten each time, blanked or restored, so the result depends on `t`
 * alone.
 */
#include "engine/grid/TurnOffTiles.h"

#include "engine/grid/TileOrder.h"

#include <cmath>

namespace engine {

TurnOffTiles* TurnOffTiles::create(float duration, Size gridSize, std::uint32_t seed) {
    auto* action = new TurnOffTiles(duration, gridSize, seed);
    action->autorelease();
    return action;
}

TurnOffTiles::TurnOffTiles(float duration, Size gridSize, std::uint32_t seed)
    : TiledGrid3DAction(duration, gridSize), m_seed(seed) {}

TurnOffTiles* TurnOffTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_seed);
}

void TurnOffTiles::gridStarted() {
    m_order = TileOrder::shuffled(static_cast<std::size_t>(tiles().columns()) *
                                      static_cast<std::size_t>(tiles().rows()),
                                  m_seed);
}

void TurnOffTiles::update(float t) {
    const std::size_t count = m_order.size();
    // With 12 tiles, t = 0.5 gives 6 and t = 1 gives 12.
    const auto off =
        static_cast<std::size_t>(std::floor(static_cast<double>(count) * static_cast<double>(t)));
    const int rows = tiles().rows();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t tile = m_order[k];
        // Splits column * rows + row: with 3 rows, tile 7 is column 2, row 1.
        const int i = static_cast<int>(tile) / rows, j = static_cast<int>(tile) % rows;
        setTile(i, j, k < off ? originalTile(i, j).scaled(0.f) : originalTile(i, j));
    }
}

} // namespace engine

/*
 * Moves, hides or lifts whole tiles, working out each one afresh from its rest position on every
 * update, so the result depends on `t` and not on earlier frames. The two shuffled effects draw up
 * their order in `gridStarted`, which has to run before `update` reads it. That order numbers
 * tiles column by column, and `update` turns a number back into column and row by dividing by the
 * row count.
 */
#include "engine/grid/Tiles.h"

#include "engine/core/Random.h"
#include "engine/grid/GridMath.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace engine {

ShuffleTiles* ShuffleTiles::create(float duration, Size gridSize, std::uint32_t seed) {
    return autoreleased(new ShuffleTiles(duration, gridSize, seed));
}

ShuffleTiles::ShuffleTiles(float duration, Size gridSize, std::uint32_t seed)
    : TiledGrid3DAction(duration, gridSize), m_seed(seed) {}

// The copy gets the seed and not the order; it shuffles the same way once its own grid starts,
// given a grid of the same sides.
ShuffleTiles* ShuffleTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_seed);
}

void ShuffleTiles::gridStarted() {
    m_places = TileOrder::shuffled(tiles(), m_seed);
}

void ShuffleTiles::update(float t) {
    const int rows = tiles().rows();
    // `k` keeps step with the loops as i * rows + j, the tile's number in the shuffled order.
    std::size_t k = 0;
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < rows; ++j, ++k) {
            const std::size_t place = m_places[k];
            const Quad3& from = originalTile(i, j);
            // With 3 rows, place 7 is column 2, row 1. Each place occurs once in the order, so at
            // t = 1 the tiles fill the picture again without overlap; a tile may also draw its own
            // place and stay.
            const Quad3& to =
                originalTile(static_cast<int>(place) / rows, static_cast<int>(place) % rows);
            setTile(i, j, from.translated((to.bl.x - from.bl.x) * t, (to.bl.y - from.bl.y) * t));
        }
    }
}

TurnOffTiles* TurnOffTiles::create(float duration, Size gridSize, std::uint32_t seed) {
    return autoreleased(new TurnOffTiles(duration, gridSize, seed));
}

TurnOffTiles::TurnOffTiles(float duration, Size gridSize, std::uint32_t seed)
    : TiledGrid3DAction(duration, gridSize), m_seed(seed) {}

TurnOffTiles* TurnOffTiles::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_seed);
}

void TurnOffTiles::gridStarted() {
    m_order = TileOrder::shuffled(tiles(), m_seed);
}

void TurnOffTiles::update(float t) {
    const std::size_t count = m_order.size();
    // Of 12 tiles, 6 are off at t = 0.5 and all 12 at t = 1.
    const auto off =
        static_cast<std::size_t>(std::floor(static_cast<double>(count) * static_cast<double>(t)));
    const int rows = tiles().rows();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t tile = m_order[k];
        const int i = static_cast<int>(tile) / rows, j = static_cast<int>(tile) % rows;
        // Tiles not yet due are written too, so a smaller `t` brings them back. Scaling by 0
        // leaves a point, which covers nothing.
        setTile(i, j, k < off ? originalTile(i, j).scaled(0.f) : originalTile(i, j));
    }
}

JumpTiles3D* JumpTiles3D::create(float duration, Size gridSize, unsigned jumps, float amplitude) {
    return autoreleased(new JumpTiles3D(duration, gridSize, jumps, amplitude));
}

JumpTiles3D::JumpTiles3D(float duration, Size gridSize, unsigned jumps, float amplitude)
    : TiledGrid3DAction(duration, gridSize), m_jumps(jumps), m_amplitude(amplitude) {}

JumpTiles3D* JumpTiles3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_jumps, m_amplitude);
}

void JumpTiles3D::update(float t) {
    // One jump is up and back down: half a wave, so the tiles rest flat at both ends.
    const float up = std::sin(GridMath::kPi * static_cast<float>(m_jumps) * t) * m_amplitude;
    // The other squares go the other way.
    const float down = -up;
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            setTile(i, j, originalTile(i, j).translated(0.f, 0.f, (i + j) % 2 == 0 ? up : down));
        }
    }
}

std::vector<std::size_t> TileOrder::shuffled(std::size_t count, std::uint32_t seed) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A generator of its own, so random numbers drawn elsewhere can't change the order.
    Random random;
    random.seed(seed);
    // Fisher-Yates, from the back.
    for (std::size_t i = count; i > 1; --i) {
        // `j` may equal i - 1, which leaves that number in place. With a count of 0 or 1 the loop
        // doesn't run.
        const std::size_t j = random.uniform32() % i;
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

std::vector<std::size_t> TileOrder::shuffled(const TiledGrid3D& tiles, std::uint32_t seed) {
    return shuffled(
        static_cast<std::size_t>(tiles.columns()) * static_cast<std::size_t>(tiles.rows()), seed);
}

} // namespace engine

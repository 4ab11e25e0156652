#pragma once

#include "engine/grid/TiledGrid3DAction.h"

#include <cstdint>
#include <vector>

namespace engine {

// The picture's tiles glide, all at once, each to the place of another one (an order
// shuffled by `seed`), arriving at the end of the effect.
class ShuffleTiles : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static ShuffleTiles* create(float duration, Size gridSize, std::uint32_t seed);

    ShuffleTiles* clone() const override;
    void update(float t) override;

protected:
    ShuffleTiles(float duration, Size gridSize, std::uint32_t seed);
    void gridStarted() override;

private:
    std::uint32_t m_seed;
    std::vector<std::size_t> m_places;
};

} // namespace engine

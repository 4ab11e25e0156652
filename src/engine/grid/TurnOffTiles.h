#pragma once

#include "engine/grid/TiledGrid3DAction.h"

#include <cstdint>
#include <vector>

namespace engine {

// The picture's tiles switch off one at a time in an order shuffled by `seed`, evenly
// over the effect, until none is left.
class TurnOffTiles : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static TurnOffTiles* create(float duration, Size gridSize, std::uint32_t seed = 0);

    TurnOffTiles* clone() const override;
    void update(float t) override;

protected:
    TurnOffTiles(float duration, Size gridSize, std::uint32_t seed);
    void gridStarted() override;

private:
    std::uint32_t m_seed;
    std::vector<std::size_t> m_order;
};

} // namespace engine

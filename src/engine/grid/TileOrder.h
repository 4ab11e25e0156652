#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The numbers 0 to count - 1 in an order shuffled by `seed`: the same seed always gives
// the same order. Shuffled and turned-off tiles take their order from it.
struct TileOrder {
    static std::vector<std::size_t> shuffled(std::size_t count, std::uint32_t seed);
};

} // namespace engine

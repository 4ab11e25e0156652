/*
 * Shuffles the identity order with a generator seeded afresh on each call, so earlier shuffles do
 * not affect the result.
 */
#include "engine/grid/TileOrder.h"

#include "engine/core/Random.h"

#include <numeric>
#include <utility>

namespace engine {

std::vector<std::size_t> TileOrder::shuffled(std::size_t count, std::uint32_t seed) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    Random random;
    random.seed(seed);
    // Fisher-Yates, from the back.
    for (std::size_t i = count; i > 1; --i) {
        // j may equal i - 1, which leaves that element in place.
        const std::size_t j = random.uniform32() % i;
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

} // namespace engine

#pragma once

#include "engine/core/WeakPtr.h"

#include <array>
#include <cstddef>

struct HairClipping;

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

// The clippings particle systems falling at once, at most kMax of them. Each removes itself
// once its bit of hair has fallen; scissors dragged fast to and fro cut faster than that,
// so a new one beyond the cap takes the place of the oldest still falling. The new bits are
// the ones under the blade, where the player looks; the oldest has nearly fallen out of
// sight. One stroke across the whole head (a bit from each of the 124 strands) still shows
// every bit.
class FallingClippings {
public:
    static constexpr std::size_t kMax = 128;

    // Adds the system of `clipping` to `scene` at depth `z`, first removing the oldest
    // still falling when kMax already are.
    void shed(engine::Node* scene, const HairClipping& clipping, int z);
    // Systems still falling.
    std::size_t count() const;

private:
    // A ring in the order shed: the next slot holds the oldest.
    std::array<engine::WeakPtr<engine::ParticleSystem>, kMax> m_systems;
    std::size_t m_next = 0;
};

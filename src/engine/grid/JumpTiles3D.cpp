#include "engine/grid/JumpTiles3D.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

JumpTiles3D* JumpTiles3D::create(float duration, Size gridSize, unsigned jumps, float amplitude) {
    auto* action = new JumpTiles3D(duration, gridSize, jumps, amplitude);
    action->autorelease();
    return action;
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

} // namespace engine

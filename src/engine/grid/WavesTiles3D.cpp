/*
 * Lifts and lowers whole tiles by a sine of the phase and each tile's original place, leaving x
 * and y alone.
 */
#include "engine/grid/WavesTiles3D.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

WavesTiles3D* WavesTiles3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    auto* action = new WavesTiles3D(duration, gridSize, waves, amplitude);
    action->autorelease();
    return action;
}

WavesTiles3D::WavesTiles3D(float duration, Size gridSize, unsigned waves, float amplitude)
    : TiledGrid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude) {}

WavesTiles3D* WavesTiles3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude);
}

void WavesTiles3D::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            const Quad3& o = originalTile(i, j);
            // One corner decides for the whole tile, so it stays flat and neighbours part in
            // steps. A tile at (50, 50) is 1 radian ahead of the one at (0, 0).
            const float z = std::sin(phase + (o.bl.x + o.bl.y) * 0.01f) * m_amplitude;
            setTile(i, j, o.translated(0.f, 0.f, z));
        }
    }
}

} // namespace engine

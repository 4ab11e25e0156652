/*
 * Sways the inner corners by sines of their own rest x and y, plus a phase shared by the whole
 * mesh. Each update starts again from the rest positions, so offsets never add up.
 */
#include "engine/grid/Liquid.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

Liquid* Liquid::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    auto* action = new Liquid(duration, gridSize, waves, amplitude);
    action->autorelease();
    return action;
}

Liquid::Liquid(float duration, Size gridSize, unsigned waves, float amplitude)
    : Grid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude) {}

Liquid* Liquid::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude);
}

void Liquid::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    // Border corners are not written and keep the place they had when the effect started; with a
    // single column or row nothing moves.
    for (int i = 1; i < mesh().columns(); ++i) {
        for (int j = 1; j < mesh().rows(); ++j) {
            Vec3 v = originalVertex(i, j);
            // Corners 100 points apart differ by 1 radian, so one full wave spans about 628
            // points.
            v.x += std::sin(phase + v.x * 0.01f) * m_amplitude;
            v.y += std::sin(phase + v.y * 0.01f) * m_amplitude;
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

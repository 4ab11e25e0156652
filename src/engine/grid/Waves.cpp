/*
 * Bends the picture by adding sine offsets to the rest positions of mesh corners or, in
 * WavesTiles3D, of whole tiles. In each `update`, `wavePhase` turns `t` and the wave count into
 * one phase for the frame, and a corner's own position shifts it further, which makes the offsets
 * vary across the picture. Offsets start from the rest position every time, so they don't pile up.
 */
#include "engine/grid/Waves.h"

#include "engine/grid/GridMath.h"

#include <cmath>

namespace engine {

Waves* Waves::create(float duration, Size gridSize, unsigned waves, float amplitude,
                     bool horizontal, bool vertical) {
    return autoreleased(new Waves(duration, gridSize, waves, amplitude, horizontal, vertical));
}

Waves::Waves(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
             bool vertical)
    : Grid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude),
      m_horizontal(horizontal), m_vertical(vertical) {}

Waves* Waves::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude, m_horizontal, m_vertical);
}

void Waves::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    // Corners number one more than tiles on each side, hence `<=`: 4 columns have 5 lines of
    // corners.
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            const Vec3& o = originalVertex(i, j);
            Vec3 v = o;
            if (m_vertical) {
                // The factor 0.01 makes corners 100 points apart differ by 1 radian, so the wave
                // repeats after about 628 points. Both offsets read the rest position `o`, so the
                // shift in x doesn't feed into the one in y.
                v.x += std::sin(phase + o.y * 0.01f) * m_amplitude;
            }
            if (m_horizontal) {
                v.y += std::sin(phase + o.x * 0.01f) * m_amplitude;
            }
            setVertex(i, j, v);
        }
    }
}

Waves3D* Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    return autoreleased(new Waves3D(duration, gridSize, waves, amplitude));
}

Waves3D::Waves3D(float duration, Size gridSize, unsigned waves, float amplitude)
    : Grid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude) {}

Waves3D* Waves3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude);
}

void Waves3D::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            Vec3 v = originalVertex(i, j);
            // Corners with the same x + y get the same height, so crests lie along diagonals. Only
            // z changes; x and y stay at rest.
            v.z += std::sin(phase + (v.x + v.y) * 0.01f) * m_amplitude;
            setVertex(i, j, v);
        }
    }
}

WavesTiles3D* WavesTiles3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    return autoreleased(new WavesTiles3D(duration, gridSize, waves, amplitude));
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
            // One height, taken at the bottom-left corner, serves all four corners: the tile stays
            // flat, and neighbours part in steps where the mesh of Waves3D would slope.
            const float z = std::sin(phase + (o.bl.x + o.bl.y) * 0.01f) * m_amplitude;
            setTile(i, j, o.translated(0.f, 0.f, z));
        }
    }
}

Liquid* Liquid::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    return autoreleased(new Liquid(duration, gridSize, waves, amplitude));
}

Liquid::Liquid(float duration, Size gridSize, unsigned waves, float amplitude)
    : Grid3DAction(duration, gridSize), m_waves(waves), m_amplitude(amplitude) {}

Liquid* Liquid::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_waves, m_amplitude);
}

void Liquid::update(float t) {
    const float phase = GridMath::wavePhase(t, m_waves);
    // Starts at 1 and stops short of the last line, so the border corners are left alone. A 4 by 4
    // grid has 9 inner corners to move; with a single column or row there are none, and the
    // picture stays still.
    for (int i = 1; i < mesh().columns(); ++i) {
        for (int j = 1; j < mesh().rows(); ++j) {
            Vec3 v = originalVertex(i, j);
            // Each axis sways by its own coordinate, so the new x has no effect on the line for y.
            v.x += std::sin(phase + v.x * 0.01f) * m_amplitude;
            v.y += std::sin(phase + v.y * 0.01f) * m_amplitude;
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

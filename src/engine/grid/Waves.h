#pragma once

#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"

namespace engine {

// Waves in the picture's plane: with `vertical` its columns sway sideways (the sway
// changing up the picture), with `horizontal` its rows sway up and down (changing along
// it), by up to `amplitude` points, `waves` times over the effect.
class Waves : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Waves* create(float duration, Size gridSize, unsigned waves, float amplitude,
                         bool horizontal, bool vertical);

    Waves* clone() const override;
    void update(float t) override;

protected:
    Waves(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
          bool vertical);

private:
    unsigned m_waves;
    float m_amplitude;
    bool m_horizontal;
    bool m_vertical;
};

// Waves run diagonally across the picture, lifting it towards the viewer and away by up
// to `amplitude` points, `waves` times over the effect.
class Waves3D : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Waves3D* create(float duration, Size gridSize, unsigned waves, float amplitude);

    Waves3D* clone() const override;
    void update(float t) override;

protected:
    Waves3D(float duration, Size gridSize, unsigned waves, float amplitude);

private:
    unsigned m_waves;
    float m_amplitude;
};

// The picture's tiles rise towards the viewer and sink away in waves running diagonally
// across it, each tile as a whole, by up to `amplitude` points, `waves` times over the
// effect.
class WavesTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static WavesTiles3D* create(float duration, Size gridSize, unsigned waves, float amplitude);

    WavesTiles3D* clone() const override;
    void update(float t) override;

protected:
    WavesTiles3D(float duration, Size gridSize, unsigned waves, float amplitude);

private:
    unsigned m_waves;
    float m_amplitude;
};

// The picture wobbles in its own plane like something seen through moving water: inner
// corners sway by up to `amplitude` points, `waves` times over the effect; the edges stay.
class Liquid : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Liquid* create(float duration, Size gridSize, unsigned waves, float amplitude);

    Liquid* clone() const override;
    void update(float t) override;

protected:
    Liquid(float duration, Size gridSize, unsigned waves, float amplitude);

private:
    unsigned m_waves;
    float m_amplitude;
};

} // namespace engine

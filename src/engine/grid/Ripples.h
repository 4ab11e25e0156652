#pragma once

#include "engine/grid/Grid3D.h"

namespace engine {

// Rings spread from `position` (the node's points) across a disc of `radius` points,
// lifting the picture by up to `amplitude` points, strongest at the centre, `waves` times
// over the effect.
class Ripple3D : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Ripple3D* create(float duration, Size gridSize, const Vec2& position, float radius,
                            unsigned waves, float amplitude);

    Ripple3D* clone() const override;
    void update(float t) override;

protected:
    Ripple3D(float duration, Size gridSize, const Vec2& position, float radius, unsigned waves,
             float amplitude);

private:
    Vec2 m_position;
    float m_radius;
    unsigned m_waves;
    float m_amplitude;
};

// A magnifying lens of `radius` points over `position` (the node's points): inside it the
// picture is pushed outwards from the centre, so the middle looks enlarged; outside it
// nothing moves. The lens stays put for the whole effect.
class Lens3D : public Grid3DAction {
public:
    // How strongly the lens magnifies: 1 not at all, towards 0 ever more.
    static constexpr float kLensEffect = 0.7f;

    // Autoreleased. `gridSize` is columns by rows.
    static Lens3D* create(float duration, Size gridSize, const Vec2& position, float radius);

    Lens3D* clone() const override;
    void update(float t) override;

protected:
    Lens3D(float duration, Size gridSize, const Vec2& position, float radius);

private:
    Vec2 m_position;
    float m_radius;
};

// The picture twists about `position` (the node's points): corners turn about it by up to
// `amplitude` radians, most near the centre and not at all at the farthest corner; the
// twist builds up and lets go `twirls` times over the effect, each time the other way.
class Twirl : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Twirl* create(float duration, Size gridSize, const Vec2& position, unsigned twirls,
                         float amplitude);

    Twirl* clone() const override;
    void update(float t) override;

protected:
    Twirl(float duration, Size gridSize, const Vec2& position, unsigned twirls, float amplitude);

private:
    Vec2 m_position;
    unsigned m_twirls;
    float m_amplitude;
};

} // namespace engine

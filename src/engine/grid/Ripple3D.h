#pragma once

#include "engine/grid/Grid3DAction.h"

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

} // namespace engine

#pragma once

#include "engine/grid/Grid3DAction.h"

namespace engine {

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

} // namespace engine

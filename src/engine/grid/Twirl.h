#pragma once

#include "engine/grid/Grid3DAction.h"

namespace engine {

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

#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace salon::test {

// What the player sees drawn over a part of the window: a mask of window points, each
// marked where an added sprite's picture is drawn (its texels of alpha 128 or more).
class DrawnMask {
public:
    DrawnMask(int w, int h);
    // Marks the sprite's drawn texels (nothing for a hidden or transparent sprite).
    void add(const engine::Sprite& s);
    // No drawn point within `margin` window points of p.
    bool emptyAround(engine::Vec2 p, float margin) const;
    // Something is drawn at a height of y or more.
    bool anyAbove(float y) const;

private:
    void mark(engine::Vec2 p);
    int m_w, m_h;
    std::vector<bool> m_cells;
};

} // namespace salon::test

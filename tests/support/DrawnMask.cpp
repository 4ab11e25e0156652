/*
 * Gathers what sprites draw into one flag per window point, kept row by row, and answers questions
 * about the result. add() sends each drawn texel through texelWindowPoint() to mark(), while
 * emptyAround() and anyAbove() only read the flags. No method clears a flag, so successive sprites
 * add up to their union.
 */
#include "support/DrawnMask.h"

#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "support/DrawnPoints.h"

#include <algorithm>
#include <cmath>

namespace salon::test {

DrawnMask::DrawnMask(int w, int h) : m_w(w), m_h(h), m_cells(static_cast<std::size_t>(w * h)) {}

void DrawnMask::add(const engine::Sprite& s) {
    const engine::Texture2D* t = s.getTexture();
    if (!t || !s.isVisible() || s.getOpacity() == 0) {
        return;
    }
    const engine::Rect& r = s.getTextureRect();
    for (int v = static_cast<int>(r.origin.y); v < static_cast<int>(r.maxY()); ++v) {
        for (int u = static_cast<int>(r.origin.x); u < static_cast<int>(r.maxX()); ++u) {
            if (drawnTexel(*t, u, v)) {
                mark(texelWindowPoint(s, u, v));
            }
        }
    }
}

bool DrawnMask::emptyAround(engine::Vec2 p, float margin) const {
    // Rounding up widens the search: a margin of 2.5 checks 3 cells each way, a 7 by 7 square
    // whose corners lie beyond the margin. Cells outside the mask count as empty.
    const int m = static_cast<int>(std::ceil(margin));
    for (int y = static_cast<int>(p.y) - m; y <= static_cast<int>(p.y) + m; ++y) {
        for (int x = static_cast<int>(p.x) - m; x <= static_cast<int>(p.x) + m; ++x) {
            if (x >= 0 && y >= 0 && x < m_w && y < m_h &&
                m_cells[static_cast<std::size_t>(y * m_w + x)]) {
                return false;
            }
        }
    }
    return true;
}

bool DrawnMask::anyAbove(float y) const {
    // A y of 10.2 starts at row 11 and a negative y at row 0; at m_h or above no row is left, so
    // the answer is false.
    for (int row = std::max(0, static_cast<int>(std::ceil(y))); row < m_h; ++row) {
        for (int x = 0; x < m_w; ++x) {
            if (m_cells[static_cast<std::size_t>(row * m_w + x)]) {
                return true;
            }
        }
    }
    return false;
}

void DrawnMask::mark(engine::Vec2 p) {
    // Scaled-up pictures leave gaps between texel centres: mark the texel's square.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
            if (x >= 0 && y >= 0 && x < m_w && y < m_h) {
                m_cells[static_cast<std::size_t>(y * m_w + x)] = true;
            }
        }
    }
}

} // namespace salon::test

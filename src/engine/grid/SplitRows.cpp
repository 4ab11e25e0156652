/*
 * Slides full-width rows sideways, computing each offset from the original tile, so repeated
 * updates do not add up.
 */
#include "engine/grid/SplitRows.h"

namespace engine {

SplitRows* SplitRows::create(float duration, unsigned rows) {
    auto* action = new SplitRows(duration, rows);
    action->autorelease();
    return action;
}

SplitRows::SplitRows(float duration, unsigned rows)
    : TiledGrid3DAction(duration, Size(1.f, static_cast<float>(rows))), m_rows(rows) {}

SplitRows* SplitRows::clone() const {
    return create(getDuration(), m_rows);
}

void SplitRows::update(float t) {
    const float width = tiles().area().size.width;
    for (int j = 0; j < tiles().rows(); ++j) {
        // With a width of 480 and t = 0.5, row 0 moves by +240 and row 1 by -240.
        const float dx = (j % 2 == 0 ? 1.f : -1.f) * width * t;
        setTile(0, j, originalTile(0, j).translated(dx, 0.f));
    }
}

} // namespace engine

/*
 * Places each strip afresh from its original position, so the offset depends on `t` alone and does
 * not build up between updates.
 */
#include "engine/grid/SplitCols.h"

namespace engine {

SplitCols* SplitCols::create(float duration, unsigned columns) {
    auto* action = new SplitCols(duration, columns);
    action->autorelease();
    return action;
}

SplitCols::SplitCols(float duration, unsigned columns)
    : TiledGrid3DAction(duration, Size(static_cast<float>(columns), 1.f)), m_columns(columns) {}

SplitCols* SplitCols::clone() const {
    return create(getDuration(), m_columns);
}

void SplitCols::update(float t) {
    const float height = tiles().area().size.height;
    for (int i = 0; i < tiles().columns(); ++i) {
        // With a height of 320 and t = 0.25, strip 0 moves by +80 and strip 1 by -80.
        const float dy = (i % 2 == 0 ? 1.f : -1.f) * height * t;
        setTile(i, 0, originalTile(i, 0).translated(0.f, dy));
    }
}

} // namespace engine

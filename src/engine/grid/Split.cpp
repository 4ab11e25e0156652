/*
 * Slides the strips of a grid one tile deep apart, up and down or left and right. Each update
 * places a strip from its rest position and `t` alone, so nothing adds up between frames.
 */
#include "engine/grid/Split.h"

namespace engine {

SplitCols* SplitCols::create(float duration, unsigned columns) {
    return autoreleased(new SplitCols(duration, columns));
}

SplitCols::SplitCols(float duration, unsigned columns)
    : TiledGrid3DAction(duration, Size(static_cast<float>(columns), 1.f)), m_columns(columns) {}

SplitCols* SplitCols::clone() const {
    return create(getDuration(), m_columns);
}

void SplitCols::update(float t) {
    const float height = tiles().area().size.height;
    for (int i = 0; i < tiles().columns(); ++i) {
        // Even strips go up: with a height of 320 and t = 0.25, strip 0 moves by +80 and strip 1
        // by -80.
        const float dy = (i % 2 == 0 ? 1.f : -1.f) * height * t;
        setTile(i, 0, originalTile(i, 0).translated(0.f, dy));
    }
}

SplitRows* SplitRows::create(float duration, unsigned rows) {
    return autoreleased(new SplitRows(duration, rows));
}

SplitRows::SplitRows(float duration, unsigned rows)
    : TiledGrid3DAction(duration, Size(1.f, static_cast<float>(rows))), m_rows(rows) {}

SplitRows* SplitRows::clone() const {
    return create(getDuration(), m_rows);
}

void SplitRows::update(float t) {
    const float width = tiles().area().size.width;
    for (int j = 0; j < tiles().rows(); ++j) {
        // At t = 1 a strip has moved by the full width, just out of the picture's area.
        const float dx = (j % 2 == 0 ? 1.f : -1.f) * width * t;
        setTile(0, j, originalTile(0, j).translated(dx, 0.f));
    }
}

} // namespace engine

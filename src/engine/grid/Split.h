#pragma once

#include "engine/grid/TiledGrid3D.h"

namespace engine {

// The picture cut into `columns` strips that slide out, alternately upwards (the left
// strip first) and downwards, each by the picture's height over the effect.
class SplitCols : public TiledGrid3DAction {
public:
    // Autoreleased.
    static SplitCols* create(float duration, unsigned columns);

    SplitCols* clone() const override;
    void update(float t) override;

protected:
    SplitCols(float duration, unsigned columns);

private:
    unsigned m_columns;
};

// The picture cut into `rows` strips that slide out sideways, alternately to the right
// (the bottom strip first) and to the left, each by the picture's width over the effect.
class SplitRows : public TiledGrid3DAction {
public:
    // Autoreleased.
    static SplitRows* create(float duration, unsigned rows);

    SplitRows* clone() const override;
    void update(float t) override;

protected:
    SplitRows(float duration, unsigned rows);

private:
    unsigned m_rows;
};

} // namespace engine

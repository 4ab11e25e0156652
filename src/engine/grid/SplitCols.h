#pragma once

#include "engine/grid/TiledGrid3DAction.h"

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

} // namespace engine

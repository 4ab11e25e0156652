/*
 * Creates the TiledGrid3D that tile effects work on, and recognises an existing one by its dynamic
 * type.
 */
#include "engine/grid/TiledGrid3DAction.h"

namespace engine {

GridBase* TiledGrid3DAction::makeGrid(int columns, int rows, const Rect& area) const {
    return TiledGrid3D::create(columns, rows, area);
}

bool TiledGrid3DAction::fits(const GridBase& grid) const {
    return dynamic_cast<const TiledGrid3D*>(&grid) != nullptr;
}

} // namespace engine

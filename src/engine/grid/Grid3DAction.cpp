/*
 * Supplies the Grid3D side of GridAction: builds the mesh and recognises an existing one by its
 * dynamic type.
 */
#include "engine/grid/Grid3DAction.h"

namespace engine {

GridBase* Grid3DAction::makeGrid(int columns, int rows, const Rect& area) const {
    return Grid3D::create(columns, rows, area);
}

bool Grid3DAction::fits(const GridBase& grid) const {
    return dynamic_cast<const Grid3D*>(&grid) != nullptr;
}

} // namespace engine

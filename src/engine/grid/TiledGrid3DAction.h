/*
 * Settles the grid type for tile effects and gives them short accessors that forward to the
 * running grid.
 */
#pragma once

#include "engine/grid/GridAction.h"
#include "engine/grid/TiledGrid3D.h"

namespace engine {

// A grid effect that moves the separate tiles of a TiledGrid3D.
class TiledGrid3DAction : public GridAction {
public:
    TiledGrid3DAction* clone() const override = 0;

protected:
    using GridAction::GridAction;

    GridBase* makeGrid(int columns, int rows, const Rect& area) const override;
    bool fits(const GridBase& grid) const override;

    // The cast is unchecked: call it only while grid() is non-null and a TiledGrid3D, the type
    // `fits` tests for.
    TiledGrid3D& tiles() const { return static_cast<TiledGrid3D&>(*grid()); }
    const Quad3& tile(int i, int j) const { return tiles().tile(i, j); }
    const Quad3& originalTile(int i, int j) const { return tiles().originalTile(i, j); }
    void setTile(int i, int j, const Quad3& q) const { tiles().setTile(i, j, q); }
};

} // namespace engine

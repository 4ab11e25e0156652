/*
 * Gives effects on shared corners short access to the running Grid3D, which GridAction creates or
 * takes over at the start.
 */
#pragma once

#include "engine/grid/Grid3D.h"
#include "engine/grid/GridAction.h"

namespace engine {

// A grid effect that moves the shared corners of a Grid3D.
class Grid3DAction : public GridAction {
public:
    Grid3DAction* clone() const override = 0;

protected:
    using GridAction::GridAction;

    GridBase* makeGrid(int columns, int rows, const Rect& area) const override;
    bool fits(const GridBase& grid) const override;

    // The unchecked cast holds because a grid is kept only when makeGrid built it or fits accepted
    // it. Valid between start and stop, while grid() is set.
    Grid3D& mesh() const { return static_cast<Grid3D&>(*grid()); }
    const Vec3& vertex(int i, int j) const { return mesh().vertex(i, j); }
    const Vec3& originalVertex(int i, int j) const { return mesh().originalVertex(i, j); }
    void setVertex(int i, int j, const Vec3& v) const { mesh().setVertex(i, j, v); }
};

} // namespace engine

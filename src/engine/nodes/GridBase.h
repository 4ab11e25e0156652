#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class DrawContext;
class Node;

// The grid a grid effect draws a node's picture through: the picture of the node and its
// children over `area` (a rect in the node's own points) is cut into columns × rows cells
// whose corners the effect moves; the renderer draws the picture through the moved
// corners while the grid is active. Points with z above 0 come towards the viewer and are
// seen in perspective from in front of the area's centre.
//
// Held by the node (Node::setGrid) and by the grid action running on it. An inactive grid
// draws nothing and the node is drawn as if it had none.
class GridBase : public Ref {
public:
    // Grids larger than this a side are cut down to it (with a warning by the action).
    static constexpr int kMaxSide = 128;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    const Rect& area() const { return m_area; }
    // The rest size of one cell, in points.
    Size cellSize() const;

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // How many grid actions still to start on the node take this grid over as it stands
    // instead of starting from the rest positions (see ReuseGrid).
    int reuseCount() const { return m_reuse; }
    void setReuseCount(int count) { m_reuse = count > 0 ? count : 0; }

    // Distance of the eye from the area's plane, in points.
    float eyeDistance() const { return m_eye; }
    // Where a grid point is seen on the area's plane. With `setFlat(true)` z only orders
    // what is drawn and does not move anything.
    Vec2 project(const Vec3& p) const;
    void setFlat(bool flat) { m_flat = flat; }

    // Every corner back at its rest position.
    virtual void reset() = 0;

    // Draws the node's picture through the grid: `parentToSurface` as in DrawContext.
    void draw(DrawContext& context, Node* node, const AffineTransform& parentToSurface);

protected:
    GridBase(int columns, int rows, const Rect& area);

    // Draws `picture` (the node's picture of area(), in the node's points) through the
    // corners, mapping the node's points onto the surface by `nodeToSurface`.
    virtual void drawPicture(DrawContext& context, int picture,
                             const AffineTransform& nodeToSurface) = 0;

private:
    int m_columns;
    int m_rows;
    Rect m_area;
    float m_eye;
    int m_reuse = 0;
    bool m_active = true;
    bool m_flat = false;
};

} // namespace engine

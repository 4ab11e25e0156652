#pragma once

#include "engine/grid/GridAction.h"
#include "engine/nodes/GridBase.h"

#include <optional>
#include <vector>

namespace engine {

// A grid of shared corners: (columns + 1) × (rows + 1) vertices, the picture stretched
// over them as one surface. Vertex (i, j) is column i from the left, row j from the
// bottom; at rest it sits at area().origin + (i, j) · cellSize().
class Grid3D : public GridBase {
public:
    // Autoreleased. Sides are kept within 1..kMaxSide.
    static Grid3D* create(int columns, int rows, const Rect& area);

    const Vec3& vertex(int i, int j) const { return m_vertices[index(i, j)]; }
    const Vec3& originalVertex(int i, int j) const { return m_original[index(i, j)]; }
    void setVertex(int i, int j, const Vec3& v) { m_vertices[index(i, j)] = v; }
    void reset() override;

    // Triangles seen from behind (the surface turned over) are filled with `color`
    // instead of showing the picture mirrored; nullopt shows the mirror image.
    void setBackFill(std::optional<Color4B> color) { m_backFill = color; }

protected:
    Grid3D(int columns, int rows, const Rect& area);
    void drawPicture(DrawContext& context, int picture,
                     const AffineTransform& nodeToSurface) override;

private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(rows() + 1) +
               static_cast<std::size_t>(j);
    }

    std::vector<Vec3> m_vertices;
    std::vector<Vec3> m_original;
    std::optional<Color4B> m_backFill;
};

// A grid effect that moves the shared corners of a Grid3D.
class Grid3DAction : public GridAction {
public:
    Grid3DAction* clone() const override = 0;

protected:
    using GridAction::GridAction;

    GridBase* makeGrid(int columns, int rows, const Rect& area) const override;
    bool fits(const GridBase& grid) const override;

    Grid3D& mesh() const { return static_cast<Grid3D&>(*grid()); }
    const Vec3& vertex(int i, int j) const { return mesh().vertex(i, j); }
    const Vec3& originalVertex(int i, int j) const { return mesh().originalVertex(i, j); }
    void setVertex(int i, int j, const Vec3& v) const { mesh().setVertex(i, j, v); }
};

} // namespace engine

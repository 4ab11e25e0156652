/*
 * Holds a picture as a mesh of shared corners and draws it as triangles. Two arrays run in
 * parallel: the rest positions, which also say where each corner samples the picture, and the
 * current positions, which effects move and reset() restores. Drawing projects the current ones,
 * sorts the triangles by facing when a back fill is set, and issues up to two draw calls.
 */
#include "engine/grid/Grid3D.h"

#include "engine/display/DrawContext.h"
#include "engine/grid/MeshLimits.h"

namespace engine {

Grid3D* Grid3D::create(int columns, int rows, const Rect& area) {
    return autoreleased(new Grid3D(columns, rows, area));
}

Grid3D::Grid3D(int columns, int rows, const Rect& area) : GridBase(columns, rows, area) {
    // this-> picks the grid's own sides over the parameters of the same name, which may lie
    // outside the range the grid keeps.
    const std::size_t count =
        static_cast<std::size_t>(this->columns() + 1) * static_cast<std::size_t>(this->rows() + 1);
    m_original.resize(count);
    const Size cell = cellSize();
    for (int i = 0; i <= this->columns(); ++i) {
        for (int j = 0; j <= this->rows(); ++j) {
            // The last row and column sit exactly on the area's far edges.
            const float x = i == this->columns() ? area.maxX() : area.minX() + cell.width * i;
            const float y = j == this->rows() ? area.maxY() : area.minY() + cell.height * j;
            m_original[index(i, j)] = {x, y, 0.f};
        }
    }
    m_vertices = m_original;
}

void Grid3D::reset() {
    m_vertices = m_original;
}

void Grid3D::drawPicture(DrawContext& context, int picture, const AffineTransform& nodeToSurface) {
    std::vector<MeshVertex> mesh;
    mesh.reserve(m_vertices.size());
    for (std::size_t k = 0; k < m_vertices.size(); ++k) {
        const Vec2 p = nodeToSurface.apply(project(m_vertices[k]));
        // One unusable corner drops the whole picture for this draw, since its neighbours share
        // it.
        if (!MeshLimits::usable(p)) {
            return;
        }
        mesh.push_back({p, {m_original[k].x, m_original[k].y}, Color4B{}});
    }
    // Front faces keep the winding the node's own transform gives the rest grid.
    const bool mirrored = nodeToSurface.a * nodeToSurface.d - nodeToSurface.b * nodeToSurface.c < 0;
    std::vector<int> front;
    std::vector<int> back;
    front.reserve(static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows()) * 6);
    const auto add = [&](int a, int b, int c) {
        const Vec2& pa = mesh[static_cast<std::size_t>(a)].position;
        const Vec2& pb = mesh[static_cast<std::size_t>(b)].position;
        const Vec2& pc = mesh[static_cast<std::size_t>(c)].position;
        // Twice the signed area, positive for counter-clockwise corners: (0,0), (1,0), (1,1) give
        // 1, and with x negated -1. Without a back fill every triangle goes to the front list,
        // whatever its sign.
        const float cross = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        std::vector<int>& list = m_backFill && (cross < 0.f) != mirrored ? back : front;
        list.insert(list.end(), {a, b, c});
    };
    for (int i = 0; i < columns(); ++i) {
        for (int j = 0; j < rows(); ++j) {
            const int a = static_cast<int>(index(i, j));
            const int b = static_cast<int>(index(i + 1, j));
            const int c = static_cast<int>(index(i + 1, j + 1));
            const int d = static_cast<int>(index(i, j + 1));
            // Both halves of the cell run the same way round (bottom-left, bottom-right,
            // top-right, top-left), so one sign test suits both.
            add(a, b, c);
            add(a, c, d);
        }
    }
    if (!front.empty()) {
        context.drawTriangles(picture, mesh, front);
    }
    if (!back.empty()) {
        // The two lists share these vertices, so recolouring has to wait until the front triangles
        // are drawn.
        for (MeshVertex& v : mesh) {
            v.color = *m_backFill;
        }
        context.drawTriangles(DrawContext::kNoPicture, mesh, back);
    }
}

GridBase* Grid3DAction::makeGrid(int columns, int rows, const Rect& area) const {
    return Grid3D::create(columns, rows, area);
}

bool Grid3DAction::fits(const GridBase& grid) const {
    // mesh() casts the grid without a check, so a grid of another kind must be turned down here.
    return dynamic_cast<const Grid3D*>(&grid) != nullptr;
}

} // namespace engine

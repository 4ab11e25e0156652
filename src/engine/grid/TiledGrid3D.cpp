/*
 * Keeps the tiles' rest positions beside their current ones and draws each tile's piece of the
 * picture where the tile now is. Effects write the current tiles; the rest ones, filled in the
 * constructor, tell which piece of the picture a tile shows. Drawing uses plain rectangle copies
 * when tiles and node lie square, and one triangle mesh otherwise.
 */
#include "engine/grid/TiledGrid3D.h"

#include "engine/display/DrawContext.h"
#include "engine/grid/MeshLimits.h"

#include <algorithm>
#include <numeric>

namespace engine {

TiledGrid3D* TiledGrid3D::create(int columns, int rows, const Rect& area) {
    return autoreleased(new TiledGrid3D(columns, rows, area));
}

TiledGrid3D::TiledGrid3D(int columns, int rows, const Rect& area) : GridBase(columns, rows, area) {
    // `this->` reads the sides the grid really has; the parameters of the same name may lie
    // outside the range it keeps.
    m_original.resize(static_cast<std::size_t>(this->columns()) *
                      static_cast<std::size_t>(this->rows()));
    const Size cell = cellSize();
    // The last edge comes from the area itself, so rounding in `cell.width * i` can't leave a gap
    // there. Neighbouring tiles get the very same value for the edge they share.
    const auto edgeX = [&](int i) {
        return i == this->columns() ? area.maxX() : area.minX() + cell.width * i;
    };
    const auto edgeY = [&](int j) {
        return j == this->rows() ? area.maxY() : area.minY() + cell.height * j;
    };
    for (int i = 0; i < this->columns(); ++i) {
        for (int j = 0; j < this->rows(); ++j) {
            const float x0 = edgeX(i), x1 = edgeX(i + 1), y0 = edgeY(j), y1 = edgeY(j + 1);
            m_original[index(i, j)] = {{x0, y0, 0.f}, {x1, y0, 0.f}, {x0, y1, 0.f}, {x1, y1, 0.f}};
        }
    }
    m_tiles = m_original;
}

void TiledGrid3D::reset() {
    m_tiles = m_original;
}

bool TiledGrid3D::drawsAsCopies(const AffineTransform& t) const {
    if (t.b != 0.f || t.c != 0.f || t.a <= 0.f || t.d <= 0.f) {
        return false;
    }
    // One raised or slanted tile sends the whole grid to the mesh. Tiles of zero size still pass,
    // and `drawPicture` skips them.
    return std::all_of(m_tiles.begin(), m_tiles.end(), [](const Quad3& q) {
        return q.bl.z == 0.f && q.br.z == 0.f && q.tl.z == 0.f && q.tr.z == 0.f &&
               q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y &&
               q.br.x >= q.bl.x && q.tl.y >= q.bl.y;
    });
}

void TiledGrid3D::drawPicture(DrawContext& context, int picture,
                              const AffineTransform& nodeToSurface) {
    if (drawsAsCopies(nodeToSurface)) {
        for (std::size_t k = 0; k < m_tiles.size(); ++k) {
            const Quad3& q = m_tiles[k];
            if (q.br.x <= q.bl.x || q.tl.y <= q.bl.y) {
                continue; // shrunk away
            }
            const Quad3& o = m_original[k];
            const Rect source{o.bl.x, o.bl.y, o.br.x - o.bl.x, o.tl.y - o.bl.y};
            const Rect dest =
                nodeToSurface.apply(Rect(q.bl.x, q.bl.y, q.br.x - q.bl.x, q.tl.y - q.bl.y));
            if (!MeshLimits::usable(dest.origin) ||
                !MeshLimits::usable({dest.maxX(), dest.maxY()})) {
                continue;
            }
            context.drawPicture(picture, source, dest, Color4B{});
        }
        return;
    }

    // Farther tiles first, so nearer ones cover them.
    std::vector<std::size_t> order(m_tiles.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto depth = [this](std::size_t k) {
        const Quad3& q = m_tiles[k];
        return std::max({q.bl.z, q.br.z, q.tl.z, q.tr.z});
    };
    // Stable, so tiles of equal depth keep their index order, which is also the order the copies
    // are drawn in.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return depth(a) < depth(b); });

    std::vector<MeshVertex> mesh;
    std::vector<int> indices;
    mesh.reserve(m_tiles.size() * 4);
    indices.reserve(m_tiles.size() * 6);
    for (const std::size_t k : order) {
        const Quad3& q = m_tiles[k];
        const Quad3& o = m_original[k];
        // The corners go round the tile, unlike the fields of Quad3, so triangles 0-1-2 and 0-2-3
        // meet along the diagonal from bottom-left to top-right.
        const Vec3* corners[4] = {&q.bl, &q.br, &q.tr, &q.tl};
        const Vec3* rest[4] = {&o.bl, &o.br, &o.tr, &o.tl};
        MeshVertex v[4];
        bool usable = true;
        for (int c = 0; c < 4; ++c) {
            v[c] = {nodeToSurface.apply(project(*corners[c])), {rest[c]->x, rest[c]->y}, Color4B{}};
            usable = usable && MeshLimits::usable(v[c].position);
        }
        if (!usable) {
            continue;
        }
        // Counted from the mesh and not from `k`, as skipped tiles add no corners: the second tile
        // kept gets 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(mesh.size());
        mesh.insert(mesh.end(), v, v + 4);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!indices.empty()) {
        context.drawTriangles(picture, mesh, indices);
    }
}

GridBase* TiledGrid3DAction::makeGrid(int columns, int rows, const Rect& area) const {
    return TiledGrid3D::create(columns, rows, area);
}

// `tiles()` casts the grid without a check, so it relies on this test of the type.
bool TiledGrid3DAction::fits(const GridBase& grid) const {
    return dynamic_cast<const TiledGrid3D*>(&grid) != nullptr;
}

} // namespace engine

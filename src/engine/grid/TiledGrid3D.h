#pragma once

#include "engine/grid/GridAction.h"
#include "engine/nodes/GridBase.h"

#include <vector>

namespace engine {

// The four corners of one tile.
struct Quad3 {
    Vec3 bl; // bottom-left
    Vec3 br; // bottom-right
    Vec3 tl; // top-left
    Vec3 tr; // top-right

    constexpr bool operator==(const Quad3&) const = default;

    constexpr Quad3 translated(float dx, float dy, float dz = 0.f) const {
        return {{bl.x + dx, bl.y + dy, bl.z + dz},
                {br.x + dx, br.y + dy, br.z + dz},
                {tl.x + dx, tl.y + dy, tl.z + dz},
                {tr.x + dx, tr.y + dy, tr.z + dz}};
    }
    // Shrunk (or grown) by `s` about its centre on x and y; 0 leaves a point.
    constexpr Quad3 scaled(float s) const {
        const float cx = (bl.x + br.x + tl.x + tr.x) * 0.25f;
        const float cy = (bl.y + br.y + tl.y + tr.y) * 0.25f;
        const auto at = [&](const Vec3& v) {
            return Vec3{cx + (v.x - cx) * s, cy + (v.y - cy) * s, v.z};
        };
        return {at(bl), at(br), at(tl), at(tr)};
    }
};

// A grid of separate tiles: columns × rows tiles, each with corners of its own, so tiles
// can move apart. Tile (i, j) is column i from the left, row j from the bottom. Nearer
// tiles (higher z) are drawn over farther ones.
class TiledGrid3D : public GridBase {
public:
    // Autoreleased. Sides are kept within 1..kMaxSide.
    static TiledGrid3D* create(int columns, int rows, const Rect& area);

    const Quad3& tile(int i, int j) const { return m_tiles[index(i, j)]; }
    const Quad3& originalTile(int i, int j) const { return m_original[index(i, j)]; }
    void setTile(int i, int j, const Quad3& q) { m_tiles[index(i, j)] = q; }
    void reset() override;

protected:
    TiledGrid3D(int columns, int rows, const Rect& area);
    void drawPicture(DrawContext& context, int picture,
                     const AffineTransform& nodeToSurface) override;

private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(rows()) +
               static_cast<std::size_t>(j);
    }
    // Every tile flat and square to the node's axes, the node unturned: tiles are plain
    // picture copies.
    bool drawsAsCopies(const AffineTransform& nodeToSurface) const;

    std::vector<Quad3> m_tiles;
    std::vector<Quad3> m_original;
};

// A grid effect that moves the separate tiles of a TiledGrid3D.
class TiledGrid3DAction : public GridAction {
public:
    TiledGrid3DAction* clone() const override = 0;

protected:
    using GridAction::GridAction;

    GridBase* makeGrid(int columns, int rows, const Rect& area) const override;
    bool fits(const GridBase& grid) const override;

    TiledGrid3D& tiles() const { return static_cast<TiledGrid3D&>(*grid()); }
    const Quad3& tile(int i, int j) const { return tiles().tile(i, j); }
    const Quad3& originalTile(int i, int j) const { return tiles().originalTile(i, j); }
    void setTile(int i, int j, const Quad3& q) const { tiles().setTile(i, j, q); }
};

} // namespace engine

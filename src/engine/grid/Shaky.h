#pragma once

#include "engine/core/Random.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"

#include <vector>

namespace engine {

// Every corner of the picture jumps to a new random place within `range` points of its
// rest position on every step (and towards or away from the viewer with `shakeZ`).
class Shaky3D : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static Shaky3D* create(float duration, Size gridSize, int range, bool shakeZ);

    Shaky3D* clone() const override;
    void update(float t) override;

protected:
    Shaky3D(float duration, Size gridSize, int range, bool shakeZ);
    void gridStarted() override;

private:
    int m_range;
    bool m_shakeZ;
    Random m_random;
};

// The picture cut into tiles whose corners jump to new random places within `range`
// points of rest on every step (and in depth with `shakeZ`).
class ShakyTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static ShakyTiles3D* create(float duration, Size gridSize, int range, bool shakeZ);

    ShakyTiles3D* clone() const override;
    void update(float t) override;

protected:
    ShakyTiles3D(float duration, Size gridSize, int range, bool shakeZ);
    void gridStarted() override;

private:
    int m_range;
    bool m_shakeZ;
    Random m_random;
};

// The picture shattered into tiles once, at the start: each tile's corners moved at
// random within `range` points of rest (and in depth with `shatterZ`), where they stay
// for the whole effect.
class ShatteredTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static ShatteredTiles3D* create(float duration, Size gridSize, int range, bool shatterZ);

    ShatteredTiles3D* clone() const override;
    void update(float t) override;

protected:
    ShatteredTiles3D(float duration, Size gridSize, int range, bool shatterZ);
    void gridStarted() override;

private:
    int m_range;
    bool m_shatterZ;
    std::vector<Quad3> m_shattered;
};

// A point, or each corner of a tile, moved by a random whole number of points within
// `range` on x and y (and z with `depth`), drawn in that order: the shaking picture, the
// shaking tiles and the shattering tiles share it.
struct TileJitter {
    static Vec3 shaken(const Vec3& rest, Random& random, int range, bool depth);
    static Quad3 shaken(const Quad3& rest, Random& random, int range, bool depth);
};

} // namespace engine

/*
 * Displaces mesh corners or tile corners at random around their rest positions. Two effects draw
 * new offsets on each update from a generator they keep; the third draws once in gridStarted and
 * writes the stored tiles back on each update. All start from the original positions, so offsets
 * do not pile up. The seeding in gridStarted fixes the sequence, but which corner gets which
 * offset also depends on loop order and on the number of draws per corner.
 */
#include "engine/grid/Shaky.h"

#include "engine/core/Random.h"
#include "engine/grid/GridMath.h"

namespace engine {

Shaky3D* Shaky3D::create(float duration, Size gridSize, int range, bool shakeZ) {
    return autoreleased(new Shaky3D(duration, gridSize, range, shakeZ));
}

Shaky3D::Shaky3D(float duration, Size gridSize, int range, bool shakeZ)
    : Grid3DAction(duration, gridSize), m_range(range), m_shakeZ(shakeZ) {}

Shaky3D* Shaky3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_range, m_shakeZ);
}

void Shaky3D::gridStarted() {
    // The same shaking on every run, so frames repeat.
    m_random.seed(1);
}

// The shape depends on how many updates have run since the start, not on progress, so another
// frame rate shows other positions at the same moment.
void Shaky3D::update(float /*t*/) {
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            setVertex(i, j, TileJitter::shaken(originalVertex(i, j), m_random, m_range, m_shakeZ));
        }
    }
}

ShakyTiles3D* ShakyTiles3D::create(float duration, Size gridSize, int range, bool shakeZ) {
    return autoreleased(new ShakyTiles3D(duration, gridSize, range, shakeZ));
}

ShakyTiles3D::ShakyTiles3D(float duration, Size gridSize, int range, bool shakeZ)
    : TiledGrid3DAction(duration, gridSize), m_range(range), m_shakeZ(shakeZ) {}

ShakyTiles3D* ShakyTiles3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_range, m_shakeZ);
}

void ShakyTiles3D::gridStarted() {
    // The generator outlives a run; without reseeding, a restarted action would carry on in
    // mid-sequence.
    m_random.seed(1);
}

void ShakyTiles3D::update(float /*t*/) {
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            // Each tile's four corners are drawn separately, so neighbours that met at rest come
            // apart.
            setTile(i, j, TileJitter::shaken(originalTile(i, j), m_random, m_range, m_shakeZ));
        }
    }
}

ShatteredTiles3D* ShatteredTiles3D::create(float duration, Size gridSize, int range,
                                           bool shatterZ) {
    return autoreleased(new ShatteredTiles3D(duration, gridSize, range, shatterZ));
}

ShatteredTiles3D::ShatteredTiles3D(float duration, Size gridSize, int range, bool shatterZ)
    : TiledGrid3DAction(duration, gridSize), m_range(range), m_shatterZ(shatterZ) {}

ShatteredTiles3D* ShatteredTiles3D::clone() const {
    return create(getDuration(), gridSizeAsGiven(), m_range, m_shatterZ);
}

void ShatteredTiles3D::gridStarted() {
    Random random;
    random.seed(1);
    // A second start would otherwise append behind the old tiles, and update would go on showing
    // those.
    m_shattered.clear();
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            m_shattered.push_back(
                TileJitter::shaken(originalTile(i, j), random, m_range, m_shatterZ));
        }
    }
}

void ShatteredTiles3D::update(float /*t*/) {
    // Walks the list in the order gridStarted filled it, rows within columns, so both loops must
    // keep the same nesting and bounds.
    std::size_t k = 0;
    for (int i = 0; i < tiles().columns(); ++i) {
        for (int j = 0; j < tiles().rows(); ++j) {
            setTile(i, j, m_shattered[k++]);
        }
    }
}

Vec3 TileJitter::shaken(const Vec3& rest, Random& random, int range, bool depth) {
    Vec3 p = rest;
    p.x += GridMath::jitter(random, range);
    p.y += GridMath::jitter(random, range);
    // Without depth no number is drawn for z, so the flag also changes the x and y offsets of
    // later corners.
    if (depth) {
        p.z += GridMath::jitter(random, range);
    }
    return p;
}

Quad3 TileJitter::shaken(const Quad3& rest, Random& random, int range, bool depth) {
    Quad3 q = rest;
    // This order decides which draws each corner gets; changing it changes the picture for the
    // same seed.
    for (Vec3* corner : {&q.bl, &q.br, &q.tl, &q.tr}) {
        *corner = shaken(*corner, random, range, depth);
    }
    return q;
}

} // namespace engine

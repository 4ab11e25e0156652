/*
 * Offsets the corners of a copy, each axis by its own random step, so a tile can skew and part
 * from its neighbours.
 */
#include "engine/grid/TileJitter.h"

#include "engine/grid/GridMath.h"

namespace engine {

Quad3 TileJitter::shaken(const Quad3& rest, Random& random, int range, bool depth) {
    Quad3 q = rest;
    for (Vec3* corner : {&q.bl, &q.br, &q.tl, &q.tr}) {
        corner->x += GridMath::jitter(random, range);
        corner->y += GridMath::jitter(random, range);
        if (depth) {
            corner->z += GridMath::jitter(random, range);
        }
    }
    return q;
}

} // namespace engine

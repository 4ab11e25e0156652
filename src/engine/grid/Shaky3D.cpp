/*
 * Gives every corner fresh random offsets on each update. They are added to the rest position, not
 * the current one, so corners never wander beyond the range. The generator is seeded at the start
 * and then runs on through all updates.
 */
#include "engine/grid/Shaky3D.h"

#include "engine/grid/GridMath.h"

namespace engine {

Shaky3D* Shaky3D::create(float duration, Size gridSize, int range, bool shakeZ) {
    auto* action = new Shaky3D(duration, gridSize, range, shakeZ);
    action->autorelease();
    return action;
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

void Shaky3D::update(float /*t*/) {
    for (int i = 0; i <= mesh().columns(); ++i) {
        for (int j = 0; j <= mesh().rows(); ++j) {
            Vec3 v = originalVertex(i, j);
            // A range of 3 gives whole offsets from -3 to 3. All axes draw from one sequence, so
            // reordering the draws or the loops changes the shaking.
            v.x += GridMath::jitter(m_random, m_range);
            v.y += GridMath::jitter(m_random, m_range);
            if (m_shakeZ) {
                v.z += GridMath::jitter(m_random, m_range);
            }
            setVertex(i, j, v);
        }
    }
}

} // namespace engine

#pragma once

#include "engine/core/Random.h"
#include "engine/grid/Grid3DAction.h"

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

} // namespace engine

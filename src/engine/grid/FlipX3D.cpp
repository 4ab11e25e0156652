#include "engine/grid/FlipX3D.h"

namespace engine {

namespace {
// Narrow columns, so the perspective across the turn stays smooth.
constexpr Size kCells{16.f, 1.f};
} // namespace

FlipX3D* FlipX3D::create(float duration) {
    auto* action = new FlipX3D(duration);
    action->autorelease();
    return action;
}

FlipX3D::FlipX3D(float duration) : Flip3D(duration, kCells, Turn{{0.f, 1.f}, 0.f, 180.f}) {}

FlipX3D* FlipX3D::clone() const {
    return create(getDuration());
}

} // namespace engine

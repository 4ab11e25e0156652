/*
 * Presets Flip3D to half a turn about the horizontal axis.
 */
#include "engine/grid/FlipY3D.h"

namespace engine {

namespace {
// Sixteen rows but one column, since depth changes only with y in this turn.
constexpr Size kCells{1.f, 16.f};
} // namespace

FlipY3D* FlipY3D::create(float duration) {
    auto* action = new FlipY3D(duration);
    action->autorelease();
    return action;
}

FlipY3D::FlipY3D(float duration) : Flip3D(duration, kCells, Turn{{1.f, 0.f}, 0.f, 180.f}) {}

FlipY3D* FlipY3D::clone() const {
    return create(getDuration());
}

} // namespace engine

/*
 * Checks that a lens leaves corners at or beyond its radius exactly at rest and pushes those
 * inside it outwards. The corner at the very centre has no outward direction and is not checked.
 */
#include "GridFixture.h"

#include "engine/grid/Ripples.h"

namespace {

using namespace grid_test;

TEST_F(GridFixture, LensTouchesOnlyItsDisc) {
    run(engine::Lens3D::create(1.f, kCells, kCentre, 100.f), 0.1);
    for (const auto& [rest, now] : corners()) {
        const float r = engine::Vec2(rest.x, rest.y).distance(kCentre);
        if (r >= 100.f) {
            EXPECT_EQ(now, rest);
        } else if (r > 0.f) {
            EXPECT_GT(engine::Vec2(now.x, now.y).distance(kCentre), r) << "pushed outwards";
        }
    }
}

} // namespace

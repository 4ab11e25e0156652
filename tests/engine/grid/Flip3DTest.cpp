/*
 * Checks that a one-second X flip of the fixture's 400-wide node has collapsed onto x = 200
 * halfway through.
 */
#include "GridFixture.h"

#include "engine/grid/Flip3D.h"

namespace {

using namespace grid_test;

TEST_F(GridFixture, FlipIsEdgeOnHalfway) {
    run(engine::FlipX3D::create(1.f), 0.5);
    for (const auto& [rest, now] : corners()) {
        EXPECT_NEAR(now.x, 200.f, 1e-3f) << "edge-on: every corner over the centre line";
    }
}

} // namespace

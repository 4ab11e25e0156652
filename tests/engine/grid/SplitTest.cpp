/*
 * Checks, one frame before the end, that three rows have slid 59/60 of the node's width, about
 * 393, to the right, left and right.
 */
#include "GridFixture.h"

#include "engine/grid/Split.h"

namespace {

using namespace grid_test;

TEST_F(GridFixture, SplitStripsLeaveByAWholeSideAlternately) {
    run(engine::SplitRows::create(1.f, 3), 59.0 / 60.0);
    harness.stepFrames(0);
    auto* t = static_cast<TiledGrid3D*>(node->getGrid());
    const float step = 400.f * 59.f / 60.f;
    EXPECT_NEAR(t->tile(0, 0).bl.x, step, 0.1f);
    EXPECT_NEAR(t->tile(0, 1).bl.x, -step, 0.1f);
    EXPECT_NEAR(t->tile(0, 2).bl.x, step, 0.1f);
}

} // namespace

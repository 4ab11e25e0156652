/*
 * Drives a page turn by hand, without frames, to its end and back to its start.
 */
#include "GridFixture.h"

#include "engine/grid/PageTurn3D.h"

namespace {

using namespace grid_test;

TEST_F(GridFixture, PageTurnLeavesNothingOfThePageOverItsAreaAtTheEnd) {
    engine::RefPtr<engine::PageTurn3D> page(engine::PageTurn3D::create(1.f, {24.f, 30.f}));
    page->startWithTarget(node);
    page->update(1.f);
    const engine::Vec2 corner{400.f, 0.f};
    const float diagonal = 500.f;
    const engine::Vec2 dir{-400.f / diagonal, 300.f / diagonal};
    for (const auto& [rest, now] : corners()) {
        // Distance along the diagonal from the bottom right corner: the top left one is at 500, so
        // nothing may remain short of it.
        EXPECT_GE((now.x - corner.x) * dir.x + (now.y - corner.y) * dir.y, diagonal - 1e-2f);
    }
    page->update(0.f);
    EXPECT_FALSE(moved());
    page->stop();
}

} // namespace

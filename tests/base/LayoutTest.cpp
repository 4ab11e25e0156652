/*
 * Checks how Layout scales positions and sizes laid out for 768 x 1024 to the director's current
 * design size, one factor per axis plus their mean.
 */
#include "base/Layout.h"
#include "app/AppFixture.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    engine::Size window;
    engine::Vec2 centre; // where design point (384, 512) lands
    float stretchX, stretchY, mean;
};

class LayoutRule : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRule, MapsDesignPointsAndSizesByEachAxis) {
    const LayoutCase c = GetParam();
    salon::test::AppFixture app(c.window);
    // The design size is set equal to the window, so the policy adds no scaling of its own and the
    // expected numbers are Layout's alone.
    app.director().setDesignResolutionSize(c.window.width, c.window.height,
                                           engine::ResolutionPolicy::ShowAll);
    EXPECT_EQ(Layout::point(384, 512), c.centre);
    EXPECT_FLOAT_EQ(Layout::stretchX(), c.stretchX);
    EXPECT_FLOAT_EQ(Layout::stretchY(), c.stretchY);
    EXPECT_FLOAT_EQ(Layout::meanScale(), c.mean);
    EXPECT_FLOAT_EQ(Layout::meanScale(2.f), 2.f * c.mean);
    EXPECT_FLOAT_EQ(Layout::stretchX(0.5f), 0.5f * c.stretchX);
}

// Each stretch is the window over 768 x 1024: for 1536 x 1024 that is 2 and 1, mean 1.5, and (384,
// 512) lands on (768, 512).
INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutRule,
    ::testing::Values(LayoutCase{{768, 1024}, {384, 512}, 1.f, 1.f, 1.f},
                      LayoutCase{{1536, 1024}, {768, 512}, 2.f, 1.f, 1.5f},
                      LayoutCase{{1024, 768}, {512, 384}, 4.f / 3, 0.75f, (4.f / 3 + 0.75f) / 2}));

TEST(LayoutRule, ReadsTheWindowAfreshAtEachUse) {
    salon::test::AppFixture app;
    EXPECT_FLOAT_EQ(Layout::x(768), 768);
    // Halving the design size in a live app must halve the results, which a factor cached at the
    // first call would miss.
    app.director().setDesignResolutionSize(384, 512, engine::ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(Layout::x(768), 384);
    EXPECT_FLOAT_EQ(Layout::y(1024), 512);
}

} // namespace

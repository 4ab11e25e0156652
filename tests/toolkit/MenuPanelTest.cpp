#include "toolkit/MenuPanel.h"
#include "toolkit/HolderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using salon::test::HolderFixture;

// Thumbnails that slid under the screen's bars must not fire: only an end point strictly
// between 90 and 860 design points (window y over H / 1024) fires.
TEST(MenuPanel, FiresOnlyInsideTheScreensMiddleBand) {
    struct Case {
        engine::Size window;
        float endY; // window points
        bool fires;
    };
    const std::vector<Case> cases = {
        {{768, 1024}, 90.f, false},  {{768, 1024}, 90.5f, true}, {{768, 1024}, 859.5f, true},
        {{768, 1024}, 860.f, false}, {{384, 512}, 45.f, false},  {{384, 512}, 45.5f, true},
        {{384, 512}, 429.5f, true},  {{384, 512}, 430.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.height << " high, end at y = " << c.endY);
        HolderFixture s(c.window);
        // One tall thumbnail covering the whole height, so only the band decides.
        MenuPanel* panel = MenuPanel::create(
            s.button(1, {100, c.window.height / 2}, {100, c.window.height}), nullptr);
        s.screen->addChild(panel);
        s.app.frames(1);
        s.down({100, c.window.height / 2});
        s.move({100, c.endY});
        s.up({100, c.endY});
        EXPECT_EQ(s.fired.size(), c.fires ? 1u : 0u);
        // Never swallowed: the screen sees the tap whether it fired or not.
        EXPECT_EQ(s.screen->began, 1);
        EXPECT_EQ(s.screen->ended, 1);
    }
}

} // namespace

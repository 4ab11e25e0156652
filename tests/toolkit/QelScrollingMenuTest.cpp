#include "toolkit/QelScrollingMenu.h"
#include "toolkit/HolderFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using salon::test::HolderFixture;

// A finger that travelled 15 points or more in the direction of its last move is dragging
// the row and fires nothing; anything less is a tap.
TEST(QelScrollingMenu, FiresUnlessTheFingerTravelledInItsLastDirection) {
    struct Case {
        float begin;
        std::optional<float> move;
        float end;
        bool fires;
    };
    const std::vector<Case> cases = {
        {100, 120, 114.9f, true}, {100, 120, 115, false}, {100, 80, 85.1f, true},
        {100, 80, 85, false},     {100, {}, 140, true},   {100, 80, 100, true},
        {100, 80, 130, true}, // last moved left, so the way back right is no drag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.begin << " -> " << c.move.value_or(c.begin) << " -> " << c.end);
        HolderFixture s;
        // One wide button, so every point of the path is on it.
        s.screen->addChild(QelScrollingMenu::create(s.button(1, {200, 500}, {400, 100}), nullptr));
        s.app.frames(1);
        s.down({c.begin, 500});
        if (c.move) {
            s.move({*c.move, 500});
        }
        s.up({c.end, 500});
        EXPECT_EQ(s.fired.size(), c.fires ? 1u : 0u);
        EXPECT_EQ(s.screen->began, 0); // the row swallows what it takes
    }
}

} // namespace

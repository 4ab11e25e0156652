// Every category button of the bar opens its strip wherever the player sees it drawn: five
// taps inside each button's drawn picture, on the placeholder pack.
#include "activities/dressup/DressupFixture.h"
#include "support/DrawnPoints.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using salon::test::drawnTapPoints;
using salon::test::DressUpTest;

using CategoryGrips = DressUpTest;

TEST_F(CategoryGrips, EveryDrawnButtonOpensItsStrip) {
    int taps = 0, opened = 0;
    for (int tag = 1; tag <= static_cast<int>(dressup::kCategories); ++tag) {
        showOnBar(tag);
        const engine::Sprite* picture =
            state().barButtons[static_cast<std::size_t>(tag - 1)]->getNormalImage();
        ASSERT_NE(picture, nullptr);
        for (engine::Vec2 p : drawnTapPoints(*picture)) {
            downAt(p);
            upAt(p);
            seconds(1.0);
            const std::vector<dressup::Category> open = openStrips();
            const bool ok = open.size() == 1 && static_cast<int>(dressup::slot(open[0])) + 1 == tag;
            ++taps;
            opened += ok;
            EXPECT_TRUE(ok) << "button " << tag << " tapped at (" << p.x << ", " << p.y << ")";
        }
    }
    std::printf("dress-up: %d of %d taps on drawn category buttons open the button's strip\n",
                opened, taps);
}

} // namespace

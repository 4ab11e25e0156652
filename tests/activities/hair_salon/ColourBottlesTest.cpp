// The dye bottles: opening and closing by tap, and painting the strands under the brush.

#include "activities/hair_salon/ColourBottles.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"

#include <gtest/gtest.h>

namespace {

using salon::test::below;
using salon::test::kStrandPicture;
using salon::test::only;
using salon::test::tipAt;

// Exercises the bottles as plain state, with no scene or clock: a tap changes the flags at once
// and returns the cap moves to show. One bottle at most is open, and it supplies the colour that
// painting gives to the strands under the tip. Colour mode is a separate flag, raised by the first
// accepted tap and kept when bottles close, so it does not prove there is a colour to paint with.
TEST(ColourBottles, AnotherBottleClosesTheOpenOne) {
    ColourBottles bottles;
    EXPECT_FALSE(bottles.colourMode());
    ColourBottles::CapMoves m = bottles.tap(2);
    EXPECT_EQ(m.opened, 2);
    EXPECT_TRUE(bottles.colourMode());
    // Straight after, while its cap would still be turning.
    m = bottles.tap(5);
    EXPECT_EQ(m.opened, 5);
    EXPECT_TRUE(m.closed[2]);
    for (int i = 0; i < ColourBottles::kCount; ++i) {
        EXPECT_EQ(bottles.isOpen(i), i == 5) << i;
    }
    ASSERT_TRUE(bottles.paintColour());
    EXPECT_EQ(*bottles.paintColour(), (engine::Color3B{254, 209, 0}));
}

TEST(ColourBottles, TappingAnOpenBottleClosesIt) {
    ColourBottles bottles;
    bottles.tap(3);
    const ColourBottles::CapMoves m = bottles.tap(3);
    EXPECT_EQ(m.opened, -1);
    EXPECT_TRUE(m.closed[3]);
    EXPECT_FALSE(bottles.anyOpen());
    EXPECT_TRUE(bottles.colourMode());
    // Painting now changes nothing.
    HairModel hair(1.f, 1.f, kStrandPicture);
    // The next test paints strand 0 from this same spot, so it is the closed bottle that stops the
    // paint here, not a missed strand.
    bottles.paint(hair, tipAt(hair, below(hair, 0, 100)));
    for (const HairStrand& s : hair.strands()) {
        EXPECT_EQ(s.color_no, 1);
        EXPECT_EQ(s.tint, HairModel::kStartTint);
    }
}

TEST(ColourBottles, PaintsTheStrandsUnderTheBrushWithTheOpenBottle) {
    ColourBottles bottles;
    bottles.tap(4);
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {0});
    bottles.paint(hair, tipAt(hair, below(hair, 0, 100)));
    EXPECT_EQ(hair[0].color_no, 4);
    EXPECT_EQ(hair[0].tint, (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(hair[1].color_no, 1);
    // Painted strands keep their colour until painted again.
    bottles.tap(0);
    // Bottle 0 is open by now, but the tip is elsewhere, so strand 0 must still hold the 4 from
    // the first stroke.
    bottles.paint(hair, tipAt(hair, {10, 10}));
    EXPECT_EQ(hair[0].color_no, 4);
}

TEST(ColourBottles, CloseAllAndResetClearTheFlags) {
    ColourBottles bottles;
    bottles.tap(1);
    ColourBottles::CapMoves m = bottles.closeAll();
    EXPECT_TRUE(m.closed[1]);
    EXPECT_FALSE(bottles.anyOpen());
    EXPECT_TRUE(bottles.colourMode()); // cancel leaves colour mode on
    m = bottles.closeAll();
    EXPECT_FALSE(m.closed[1]); // nothing left to close
    bottles.tap(2);
    bottles.reset();
    EXPECT_FALSE(bottles.colourMode());
    EXPECT_FALSE(bottles.anyOpen());
}

TEST(ColourBottles, TapsOutsideTheSixBottlesDoNothing) {
    ColourBottles bottles;
    // One below the first index, one past the last and one far out; valid indices are 0 to 5.
    for (const int i : {-1, 6, 100}) {
        const ColourBottles::CapMoves m = bottles.tap(i);
        EXPECT_EQ(m.opened, -1);
    }
    EXPECT_FALSE(bottles.colourMode());
    EXPECT_FALSE(bottles.paintColour());
}

} // namespace

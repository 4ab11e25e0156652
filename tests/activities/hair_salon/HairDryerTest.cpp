// The dryer: the direction table at its strict bounds, the depth changes of a move, and
// the fan around the dryer over the head.

#include "activities/hair_salon/HairDryer.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"

#include <gtest/gtest.h>

namespace {

using hair_dryer::Phase;
using salon::test::kStrandPicture;

TEST(DryerDirections, FirstRowHoldingTheDryerWinsAndBoundsAreStrict) {
    struct Case {
        float x, y, shift;
        int row; // 1-based, 0 = none
    };
    const Case cases[] = {
        {500, 383.9f, 0, 1}, {500, 384, 0, 3},    {500, 384.1f, 0, 2}, {500, 600, 0, 2},
        {500, 600, 265, 1},  {500, 649, 265, 3},  {384, 100, 0, 0},    {640, 100, 0, 0},
        {384.1f, 100, 0, 1}, {639.9f, 100, 0, 1}, {100, 300, 0, 3},    {700, 300, 0, 4},
        {512, 384, 0, 0},    {300, 100, 0, 5},    {300, 144, 0, 11},   {100, 200, 0, 6},
        {100, 144, 0, 11},   {100, 240, 0, 11},   {100, 550, 0, 7},    {100, 480, 0, 0},
        {100, 624, 0, 12},   {300, 700, 0, 8},    {700, 700, 0, 9},    {900, 700, 0, 13},
        {832, 700, 0, 13},   {700, 100, 0, 10},   {900, 100, 0, 14},   {100, 100, 0, 11},
        {100, 700, 0, 12},   {192, 100, 0, 11},   {192, 700, 0, 12},   {700, 288, 0, 0},
        {700, 480, 0, 0},    {100, 554, 265, 3},  {100, 553, 265, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(hair_dryer::directionRow({c.x, c.y}, c.shift) + 1, c.row)
            << "(" << c.x << ", " << c.y << ") shift " << c.shift;
    }
}

TEST(DryerDirections, EveryStrandTakesTheRowAngle) {
    struct Case {
        float x, y;
        float angle;
    };
    const Case cases[] = {{500, 100, 0},      {500, 600, 180},    {100, 300, 90},
                          {700, 300, 270},    {300, 100, 22.5f},  {100, 200, 67.5f},
                          {100, 550, 112.5f}, {300, 700, 157.5f}, {700, 700, 202.5f},
                          {700, 100, 337.5f}, {100, 100, 45},     {100, 700, 135},
                          {900, 700, 225},    {900, 100, 315}};
    for (const Case& c : cases) {
        HairModel hair(1.f, 1.f, kStrandPicture);
        const hair_dryer::Blow b = hair_dryer::blow(hair, Phase::Began, false, {}, {c.x, c.y});
        EXPECT_FALSE(b.fanned);
        for (const HairStrand& s : hair.strands()) {
            ASSERT_EQ(s.rotation, c.angle);
            ASSERT_EQ(s.angle, c.angle);
            ASSERT_EQ(s.stroke_angle, c.angle);
        }
    }
}

TEST(DryerDirections, NoRowNoChange) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Blow);
    const hair_dryer::Blow b =
        hair_dryer::blow(hair, Phase::Moved, false, {}, {512, 384 + hair_dryer::kMovedShift});
    EXPECT_EQ(b.row, -1);
    EXPECT_FALSE(b.smokeRotation);
    for (const HairStrand& s : hair.strands()) {
        EXPECT_EQ(s.rotation, 180.f);
        EXPECT_EQ(s.longDepth.z, 5);
        EXPECT_EQ(s.running, StrandAnimation::None);
    }
}

TEST(DryerDirections, TouchDownStartsEveryBlowAndLeavesDepths) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Blow);
    const std::uint32_t clock = hair.depthClock();
    const hair_dryer::Blow b = hair_dryer::blow(hair, Phase::Began, false, {}, {100, 300});
    EXPECT_FALSE(b.smokeRotation);
    EXPECT_EQ(hair.depthClock(), clock);
    for (const HairStrand& s : hair.strands()) {
        EXPECT_EQ(s.running, StrandAnimation::Blow);
    }
}

// Depths after one move in a row, for both pieces, with the later change winning where
// two overlap.
TEST(DryerDirections, AMoveAppliesTheRowDepthsInOrder) {
    struct Span {
        int first, last, z;
    };
    struct Case {
        float x, y; // before the shift
        std::vector<Span> expected;
    };
    const Case cases[] = {
        {100, 300, {{0, 32, 6}, {33, 68, 4}, {69, 123, 5}}},              // row 3
        {700, 300, {{0, 34, 4}, {35, 68, 6}, {69, 123, 5}}},              // row 4
        {700, 100, {{0, 54, 4}, {55, 69, 6}, {70, 123, 5}}},              // row 10
        {900, 700, {{0, 35, 4}, {36, 68, 6}, {69, 123, 5}}},              // row 13
        {300, 100, {{0, 15, 6}, {16, 79, 5}, {80, 98, 6}, {99, 123, 5}}}, // row 5
        {100, 200, {{0, 123, 5}}},                                        // row 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        HairModel hair(1.f, 1.f, kStrandPicture);
        const hair_dryer::Blow b =
            hair_dryer::blow(hair, Phase::Moved, false, {}, {c.x, c.y + hair_dryer::kMovedShift});
        ASSERT_GE(b.row, 0);
        EXPECT_EQ(b.smokeRotation, hair_dryer::kDirections[static_cast<std::size_t>(b.row)].angle);
        for (const Span& span : c.expected) {
            for (int k = span.first; k <= span.last; ++k) {
                EXPECT_EQ(hair[k].longDepth.z, span.z) << k;
                EXPECT_EQ(hair[k].stubDepth.z, span.z) << k;
            }
        }
        for (const HairStrand& s : hair.strands()) {
            EXPECT_EQ(s.running, StrandAnimation::None);
        }
    }
}

// With the dryer far below and left of every root, all of them lie in the upper right
// quadrant: nine strands take 0 to 90 degrees, the tenth rests, and the count restarts.
TEST(DryerFan, NineStrandsAQuadrantElevenAndAQuarterDegreesApart) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair_dryer::blow(hair, Phase::Began, true, {0, 0}, {});
    for (int k = 0; k < HairModel::kCount; ++k) {
        const HairStrand& s = hair[k];
        SCOPED_TRACE(k);
        const int step = k % 10;
        if (step == 9) {
            EXPECT_EQ(s.rotation, 180.f);
            EXPECT_EQ(s.angle, 180.f);
        } else {
            EXPECT_EQ(s.rotation, 11.25f * static_cast<float>(step));
            // The strand records the next angle of its quadrant.
            EXPECT_EQ(s.angle, s.rotation + 11.25f);
            EXPECT_EQ(s.stroke_angle, s.angle);
        }
    }
}

TEST(DryerFan, EachQuadrantHasItsRange) {
    struct Case {
        engine::Vec2 p;
        float start;
        bool reDepths;
    };
    const Case cases[] = {
        {{0, 0}, 0, false},        // every root right of and above the dryer
        {{0, 2000}, 90, true},     // right and below
        {{2000, 2000}, 180, true}, // left and below
        {{2000, 0}, 270, false},   // left and above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        HairModel hair(1.f, 1.f, kStrandPicture);
        const std::uint32_t clock = hair.depthClock();
        const hair_dryer::Blow b = hair_dryer::blow(hair, Phase::Moved, true, c.p, {});
        EXPECT_TRUE(b.fanned);
        EXPECT_EQ(hair[0].rotation, c.start);
        EXPECT_EQ(hair[8].rotation, c.start + 90.f);
        EXPECT_EQ(hair[10].rotation, c.start);
        // The smoke points where the last placed strand's quadrant would go next: strand
        // 123 is the fourth of its round of ten.
        ASSERT_TRUE(b.smokeRotation);
        EXPECT_EQ(*b.smokeRotation, c.start + 4 * 11.25f);
        if (c.reDepths) {
            // Once for the whole move: both pieces of every strand, no more.
            EXPECT_EQ(hair.depthClock(), clock + 2 * HairModel::kCount);
            for (int k = 0; k < HairModel::kCount; ++k) {
                EXPECT_EQ(hair[k].longDepth.z, k <= 68 ? 4 : 5) << k;
                EXPECT_EQ(hair[k].stubDepth.z, k <= 68 ? 4 : 5) << k;
            }
        } else {
            EXPECT_EQ(hair.depthClock(), clock);
        }
    }
}

TEST(DryerFan, RootsLevelWithTheDryerStayPut) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    // Strand 17 alone has its root at x 387; strands 46 and 79 to 84 share y 804.
    const engine::Vec2 p{387, 804};
    hair_dryer::blow(hair, Phase::Began, true, p, {});
    for (const int k : {17, 46, 79, 80, 81, 82, 83, 84}) {
        EXPECT_EQ(hair[k].rotation, 180.f) << k;
        EXPECT_EQ(hair[k].angle, 180.f) << k;
    }
    // The first strand of a quadrant takes its start: strand 0 left of and below the
    // dryer, strand 18 right of and above it.
    EXPECT_EQ(hair[0].rotation, 180.f);
    EXPECT_EQ(hair[0].angle, 191.25f);
    EXPECT_EQ(hair[18].rotation, 0.f);
    EXPECT_EQ(hair[18].angle, 11.25f);
}

TEST(DryerFan, TouchDownStartsEveryBlowAndTurnsNoSmoke) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Blow);
    const hair_dryer::Blow b = hair_dryer::blow(hair, Phase::Began, true, {2000, 2000}, {});
    EXPECT_FALSE(b.smokeRotation);
    for (const HairStrand& s : hair.strands()) {
        EXPECT_EQ(s.running, StrandAnimation::Blow);
        EXPECT_EQ(s.longDepth.z, 5);
    }
}

} // namespace

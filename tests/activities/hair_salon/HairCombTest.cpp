// The comb: which strands a touch picks up, how the pick scans re-depth the strands under
// the finger, the counter that ends a scan, and the stroke that lays picked strands out.

#include "activities/hair_salon/HairComb.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"

#include <gtest/gtest.h>

namespace {

using salon::test::below;
using salon::test::kStrandPicture;
using salon::test::only;
using salon::test::tipAt;

void pickAt(HairModel& hair, engine::Vec2 p, int& counter) {
    hair_comb::pick(hair, tipAt(hair, p), p, counter);
}

TEST(CombPick, PicksTheStrandsUnderTheTipAndDropsTheRest) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {50});
    hair[7].combed = true; // from an earlier touch
    int counter = 0;
    pickAt(hair, below(hair, 50, 100), counter);
    for (int k = 0; k < HairModel::kCount; ++k) {
        EXPECT_EQ(hair[k].combed, k == 50) << k;
    }
}

// One strand under the finger: every one of the 69 scans picks it once, and the counter
// goes round 0..3 across touches.
TEST(CombPick, TheCounterGoesRoundAcrossTouches) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {50});
    int counter = 0;
    pickAt(hair, below(hair, 50, 100), counter);
    EXPECT_EQ(counter, 69 % 4);
    pickAt(hair, below(hair, 50, 100), counter);
    EXPECT_EQ(counter, (2 * 69) % 4);
}

// Three strands under the finger: a scan that takes the counter past 3 ends at that pick,
// so scans alternate between three picks and one.
TEST(CombPick, AScanEndsAtThePickPastThree) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {51, 100, 120});
    const engine::Vec2 p{361.5f, 700.f}; // on all three, away from every root
    int counter = 0;
    pickAt(hair, p, counter);
    EXPECT_EQ(counter, 3); // 35 scans of three picks, 34 of one
    pickAt(hair, p, counter);
    EXPECT_EQ(counter, 0); // now the one-pick scans come first
    for (const int k : {51, 100, 120}) {
        EXPECT_TRUE(hair[k].combed) << k;
    }
}

// What the last scan leaves: strand 0 decides its direction. Lying behind (depth 4), it
// brings the strands under the finger forward, the back band furthest; otherwise they
// go back, the back band deepest.
TEST(CombPick, TheLastScanSetsTheDepthsOfTheStrandsUnderTheFinger) {
    struct Case {
        const char* name;
        bool strandZeroBehind;
        int back, middle, front; // depths of strands 51, 100, 120
    };
    for (const Case c : {Case{"back", false, 4, 5, 6}, Case{"forward", true, 7, 6, 5}}) {
        SCOPED_TRACE(c.name);
        HairModel hair(1.f, 1.f, kStrandPicture);
        only(hair, {51, 100, 120});
        if (c.strandZeroBehind) {
            hair.setLongDepth(0, 4);
        }
        int counter = 0;
        pickAt(hair, {361.5f, 700.f}, counter);
        EXPECT_EQ(hair[51].longDepth.z, c.back);
        EXPECT_EQ(hair[100].longDepth.z, c.middle);
        EXPECT_EQ(hair[120].longDepth.z, c.front);
        // Bands are re-depthed in that order: back first going back, front first forward.
        if (c.strandZeroBehind) {
            EXPECT_LT(hair[120].longDepth.stamp, hair[100].longDepth.stamp);
            EXPECT_LT(hair[100].longDepth.stamp, hair[51].longDepth.stamp);
        } else {
            EXPECT_LT(hair[51].longDepth.stamp, hair[100].longDepth.stamp);
            EXPECT_LT(hair[100].longDepth.stamp, hair[120].longDepth.stamp);
        }
        // Stubs and strands elsewhere stay.
        EXPECT_EQ(hair[51].stubDepth.z, 5);
        EXPECT_EQ(hair[60].longDepth.z, 5);
    }
}

// A back-band strand under the finger is sent behind by the scans for the strands after
// it, so its own scan brings it forward; strand 0's scan is the last.
TEST(CombPick, StrandZeroUnderTheFingerEndsInFront) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {0});
    int counter = 0;
    pickAt(hair, below(hair, 0, 100), counter);
    EXPECT_EQ(hair[0].longDepth.z, 7);
    HairModel other(1.f, 1.f, kStrandPicture);
    only(other, {50});
    pickAt(other, below(other, 50, 100), counter);
    EXPECT_EQ(other[50].longDepth.z, 4);
}

TEST(CombPick, OnlyStrandsWhoseBoxHoldsTheFingerChangeDepth) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {51, 100});
    // The tip reaches strand 51, the finger itself lies only on strand 100.
    const engine::Vec2 p{363.f, 700.f};
    int counter = 0;
    pickAt(hair, p, counter);
    EXPECT_TRUE(hair[51].combed);
    EXPECT_TRUE(hair[100].combed);
    EXPECT_EQ(hair[51].longDepth.z, 5);
    EXPECT_EQ(hair[100].longDepth.z, 5); // middle band, sent back
    EXPECT_GT(hair[100].longDepth.stamp, hair[51].longDepth.stamp);
}

TEST(CombStroke, AngleOfTheStroke) {
    struct Case {
        engine::Vec2 d;
        float angle;
    };
    const Case cases[] = {{{0, 10}, 0},    {{10, 0}, 90},  {{0, -10}, 180},
                          {{-10, 0}, -90}, {{10, 10}, 45}, {{0, 0}, 0}};
    const engine::Vec2 began{300, 500};
    for (const Case c : cases) {
        EXPECT_NEAR(hair_comb::strokeAngle(began, began + c.d), c.angle, 1e-4f)
            << c.d.x << ", " << c.d.y;
    }
}

TEST(CombStroke, CombedStrandsTurnByTheDifferenceToTheirRecordedAngle) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair[1].combed = true; // hanging: turns to the stroke
    hair[2].combed = true; // fanned: 45 recorded as 56.25
    hair[2].rotation = 45.f;
    hair[2].angle = 56.25f;
    const engine::Vec2 began{300, 500};
    hair_comb::stroke(hair, began, began + engine::Vec2(10, 0));
    EXPECT_FLOAT_EQ(hair[1].rotation, 90.f);
    EXPECT_FLOAT_EQ(hair[1].angle, 90.f);
    EXPECT_FLOAT_EQ(hair[1].stroke_angle, 90.f);
    EXPECT_FLOAT_EQ(hair[2].rotation, 78.75f);
    EXPECT_FLOAT_EQ(hair[2].angle, 78.75f);
    EXPECT_EQ(hair[3].rotation, 180.f);
    // Further moves keep a combed strand on the stroke.
    hair_comb::stroke(hair, began, began + engine::Vec2(0, -10));
    EXPECT_FLOAT_EQ(hair[1].rotation, 180.f);
    EXPECT_FLOAT_EQ(hair[2].rotation, 180.f);
}

} // namespace

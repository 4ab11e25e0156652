// The cut rule and the oil's growth rule.

#include "activities/hair_salon/StrandLength.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"

#include <gtest/gtest.h>

namespace {

using salon::test::kStrandPicture;

TEST(CutRule, DistancesBetweenTheBandsCutNothing) {
    std::vector<int> between{0, 410, 430};
    for (int r = 30; r <= 390; r += 30) {
        between.push_back(r);
    }
    for (const int r : between) {
        EXPECT_EQ(strand_length::cut(r, 2.f), 2.f) << r;
    }
}

TEST(CutRule, EachBandLeavesItsLengthOnlyFromItsBoundUp) {
    struct Case {
        int r;
        float length;
        float expected;
    };
    const Case cases[] = {
        {1, 0.2f, 0.1f},     {29, 0.3f, 0.1f},    {29, 0.19f, 0.19f}, {31, 0.3f, 0.2f},
        {59, 0.29f, 0.29f},  {61, 0.4f, 0.3f},    {100, 1.4f, 0.4f},  {119, 0.5f, 0.4f},
        {121, 0.6f, 0.5f},   {151, 0.7f, 0.6f},   {181, 0.8f, 0.7f},  {211, 0.9f, 0.8f},
        {241, 1.0f, 0.9f},   {271, 1.1f, 1.0f},   {301, 1.2f, 1.1f},  {331, 1.3f, 1.2f},
        {361, 1.4f, 1.3f},   {389, 1.39f, 1.39f}, {391, 1.5f, 1.4f},  {409, 1.5f, 1.4f},
        {411, 1.6f, 1.4f},   {429, 1.59f, 1.59f}, {431, 1.7f, 1.4f},  {5000, 1.7f, 1.4f},
        {5000, 1.69f, 1.69f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(strand_length::cut(c.r, c.length), c.expected)
            << "r " << c.r << " length " << c.length;
    }
}

TEST(CutRule, AStrandCutShortStaysShortWhenCutFurtherOut) {
    const float once = strand_length::cut(100, 1.4f);
    EXPECT_FLOAT_EQ(once, 0.4f);
    EXPECT_FLOAT_EQ(strand_length::cut(200, once), 0.4f);
}

// Lengths the rule itself left, and lengths grown in steps of 0.1f, land a rounding away
// from the bounds of the next cut.
TEST(CutRule, LengthsMadeByStepsMeetTheirBounds) {
    // 0.7 left by a cut is cut again in the band that needs 0.7.
    EXPECT_FLOAT_EQ(strand_length::cut(160, strand_length::cut(200, 1.0f)), 0.6f);
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair[0].scaleY = 0.1f;
    for (int i = 0; i < 5; ++i) {
        strand_length::grow(hair[0], 1.f); // 0.6000000x
    }
    EXPECT_FLOAT_EQ(strand_length::cut(130, hair[0].scaleY), 0.5f);
}

TEST(CutRule, AFreshUpperStrandIsCutOnlyNearerThanTheBandFor0_8) {
    const HairModel hair(1.f, 1.f, kStrandPicture);
    const float fresh = hair[100].scaleY;
    EXPECT_FLOAT_EQ(fresh, 0.8f);
    EXPECT_FLOAT_EQ(strand_length::cut(200, fresh), 0.7f);
    EXPECT_FLOAT_EQ(strand_length::cut(10, fresh), 0.1f);
    EXPECT_FLOAT_EQ(strand_length::cut(220, fresh), 0.8f);
    EXPECT_FLOAT_EQ(strand_length::cut(300, fresh), 0.8f);
}

TEST(GrowthRule, AShavedStrandComesBackOneStepLongWithoutItsStub) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    HairStrand& s = hair[3];
    s.scaleY = 0.1f;
    s.longVisible = false;
    s.stubVisible = true;
    EXPECT_TRUE(strand_length::grow(s, 1.f));
    EXPECT_FLOAT_EQ(s.scaleY, 0.2f);
    EXPECT_TRUE(s.longVisible);
    EXPECT_FALSE(s.stubVisible);
}

TEST(GrowthRule, GrowthStopsAtOneAndAHalfTimesTheWindowRatio) {
    // On a window twice as high the limit is 3.0, which 29 steps of 0.1f from 0.1 reach
    // only to within a rounding.
    for (const float sy : {1.f, 2.f, 0.75f}) {
        SCOPED_TRACE(sy);
        HairModel hair(1.f, sy, kStrandPicture);
        HairStrand& s = hair[0];
        s.scaleY = 0.1f;
        int steps = 0;
        while (strand_length::grow(s, sy) && steps < 100) {
            ++steps;
        }
        EXPECT_GE(s.scaleY, 1.5f * sy - 1e-3f);
        EXPECT_LT(s.scaleY, 1.5f * sy + 0.1f - 1e-3f);
        EXPECT_FALSE(strand_length::grow(s, sy));
    }
}

} // namespace

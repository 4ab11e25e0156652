// The curler, the straightener and the hair oil over the strands under the tip.

#include "activities/hair_salon/StrandTreatments.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"

#include <gtest/gtest.h>

namespace {

using salon::test::below;
using salon::test::kStrandPicture;
using salon::test::only;
using salon::test::tipAt;

// Strand 40 is set running by hand first, so the test also sees the stop: `curl` must clear
// `running` on strands off the tip as well as start those under it. `only` leaves strand 40 just
// its root as a box, well away from the tip.
TEST(Curler, CurlsTheStrandsUnderTheTipAndStopsTheRest) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Curl);
    only(hair, {5});
    hair.restartAnimation(40, StrandAnimation::Curl); // from an earlier move
    strand_treatments::curl(hair, tipAt(hair, below(hair, 5, 100)));
    EXPECT_EQ(hair[5].running, StrandAnimation::Curl);
    EXPECT_TRUE(hair[5].curly);
    EXPECT_EQ(hair[40].running, StrandAnimation::None);
    EXPECT_FALSE(hair[40].curly);
}

// The tip lies 100 points below the root of strand 123, where any other strand would be curled.
TEST(Curler, NeverCurlsTheLastStrand) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Curl);
    only(hair, {123});
    // A copy, not a reference, so the stamp from before the call survives. An equal stamp
    // afterwards shows that no sequence was restarted, even briefly.
    const HairStrand before = hair[123];
    strand_treatments::curl(hair, tipAt(hair, below(hair, 123, 100)));
    EXPECT_EQ(hair[123].running, StrandAnimation::None);
    EXPECT_FALSE(hair[123].curly);
    EXPECT_EQ(hair[123].animationStamp, before.animationStamp);
}

// `buildAnimations` is left out on purpose: the tip does cover strand 5, so only the absent
// sequence can keep it still.
TEST(Curler, WithoutItsSequencesNothingRuns) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {5});
    strand_treatments::curl(hair, tipAt(hair, below(hair, 5, 100)));
    EXPECT_EQ(hair[5].running, StrandAnimation::None);
}

TEST(Straightener, StraightensTheStrandsUnderTheTipIncludingTheLast) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Straighten);
    only(hair, {123});
    // Both flags are set by hand, so a cleared flag on 123 and a kept one on 7 can only come from
    // `straighten`.
    hair[123].curly = true;
    hair[7].curly = true;
    hair.restartAnimation(7, StrandAnimation::Straighten);
    strand_treatments::straighten(hair, tipAt(hair, below(hair, 123, 100)));
    EXPECT_EQ(hair[123].running, StrandAnimation::Straighten);
    EXPECT_FALSE(hair[123].curly);
    // Off the tip: stopped on its frame, still curly.
    EXPECT_EQ(hair[7].running, StrandAnimation::None);
    EXPECT_TRUE(hair[7].curly);
}

TEST(HairOil, RegrowsAShavedStrandOneStepPerMove) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {0});
    HairStrand& s = hair[0];
    s.scaleY = 0.1f;
    s.longVisible = false;
    s.stubVisible = true;
    s.stubOpacity = 200;
    // The shaved strand's box is short: the oil must come near the root.
    const engine::Rect tip = tipAt(hair, below(hair, 0, 20));
    EXPECT_TRUE(strand_treatments::oil(hair, tip));
    EXPECT_FLOAT_EQ(s.scaleY, 0.2f);
    EXPECT_TRUE(s.longVisible);
    EXPECT_FALSE(s.stubVisible);
    // The same tip again without a new touch: growth counts calls, so 0.1 becomes 0.2, then 0.3.
    strand_treatments::oil(hair, tip);
    EXPECT_FLOAT_EQ(s.scaleY, 0.3f);
}

TEST(HairOil, FullLengthHairDoesNotGrowButCountsAsTouched) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {0});
    hair[0].scaleY = 1.5f;
    // At window ratio 1 the limit is 1.5 x 1 = 1.5, so the strand stays as it is. The result
    // reports hair under the tip, not growth, and turns false only when the tip is moved off.
    EXPECT_TRUE(strand_treatments::oil(hair, tipAt(hair, below(hair, 0, 100))));
    EXPECT_FLOAT_EQ(hair[0].scaleY, 1.5f);
    EXPECT_FALSE(strand_treatments::oil(hair, tipAt(hair, {10, 10})));
}

} // namespace

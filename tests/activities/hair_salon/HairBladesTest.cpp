// The scissors and the razor: what a cut leaves, when a strand is shaved, and the
// clippings only a real cut sheds.

#include "activities/hair_salon/HairBlades.h"
#include "activities/hair_salon/HairClippings.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"
#include "activities/hair_salon/StrandLength.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using salon::test::below;
using salon::test::kStrandPicture;
using salon::test::only;
using salon::test::tipAt;

// Checks how a blade turns the distance between touch and root into a new strand length, and what
// falls off as a result. The tests place a tip over chosen strands, run a blade and then read both
// the strand and the batch that the blade fills. The clipping tests build single clippings
// straight from a strand, whose colour, curl, length and root decide the picture, size and pull. A
// batch keeps its count between calls, so a test that reuses one clears it first.
enum class Blade { Scissors, Razor };

struct BladeCase {
    const char* name;
    Blade blade;
    float length;
    float r; // points below the root
    float expected;
    bool shaved;
    // Kept apart from the length because a shorter strand does not imply a clipping: scissors
    // taking 0.3 to 0.2 shed nothing, while the razor making the same cut sheds one.
    bool sheds;
};

// The tip and both points come from one p, so the blade touches and measures at the same place.
void cutOnce(Blade blade, HairModel& hair, engine::Vec2 p, ClippingBatch& out) {
    if (blade == Blade::Scissors) {
        hair_blades::scissors(hair, tipAt(hair, p), p, p, out);
    } else {
        hair_blades::razor(hair, tipAt(hair, p), p, p, out);
    }
}

TEST(HairBlades, WhatEachBladeLeaves) {
    // The distance picks the length left: 100 points give 0.4, 45 give 0.2 and 10 give 0.1. A
    // strand already at or below that length is not lengthened. At 10 points the razor also swaps
    // the long piece for the stub, even when the strand was 0.1 already, whereas scissors leave
    // the long piece showing.
    const BladeCase cases[] = {
        {"scissors cut", Blade::Scissors, 1.0f, 100, 0.4f, false, true},
        {"scissors to the root stay visible", Blade::Scissors, 0.3f, 10, 0.1f, false, false},
        {"scissors leave 0.2 alone", Blade::Scissors, 0.2f, 10, 0.2f, false, false},
        {"scissors out of band", Blade::Scissors, 0.4f, 100, 0.4f, false, false},
        {"scissors to 0.2 shed nothing", Blade::Scissors, 0.3f, 45, 0.2f, false, false},
        {"razor shaves a regrown 0.2", Blade::Razor, 0.2f, 10, 0.1f, true, true},
        {"razor keeps 0.2 further out", Blade::Razor, 0.2f, 45, 0.2f, false, false},
        {"razor cut to 0.2 stays", Blade::Razor, 0.3f, 45, 0.2f, false, true},
        {"razor shaves a short strand", Blade::Razor, 0.1f, 10, 0.1f, true, false},
        {"razor long cut", Blade::Razor, 1.0f, 100, 0.4f, false, true},
    };
    for (const BladeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each row, so that a shave or cut from one case cannot carry into the
        // next.
        HairModel hair(1.f, 1.f, kStrandPicture);
        only(hair, {0});
        hair[0].scaleY = c.length;
        ClippingBatch out;
        cutOnce(c.blade, hair, below(hair, 0, c.r), out);
        const HairStrand& s = hair[0];
        EXPECT_FLOAT_EQ(s.scaleY, c.expected);
        EXPECT_EQ(s.longVisible, !c.shaved);
        EXPECT_EQ(s.stubVisible, c.shaved);
        EXPECT_EQ(s.stubOpacity, c.shaved ? 200 : 255);
        EXPECT_EQ(out.count, c.sheds ? 1 : 0);
    }
}

TEST(HairBlades, TheRazorPassesOverShavedStrands) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    only(hair, {0});
    // Only the long piece is hidden, by hand. At 100 points the razor would otherwise cut 1.0 to
    // 0.4, so an unchanged length and a stub still hidden show that it skipped the strand.
    hair[0].longVisible = false;
    ClippingBatch out;
    cutOnce(Blade::Razor, hair, below(hair, 0, 100), out);
    EXPECT_FLOAT_EQ(hair[0].scaleY, 1.f);
    EXPECT_FALSE(hair[0].stubVisible);
    EXPECT_EQ(out.count, 0);
}

TEST(HairBlades, TheDistanceIsMeasuredInWindowPoints) {
    // Twice the window: a touch 100 window points below the root is 50 design points.
    HairModel hair(2.f, 2.f, kStrandPicture);
    only(hair, {0});
    ClippingBatch out;
    cutOnce(Blade::Scissors, hair, below(hair, 0, 100), out);
    EXPECT_FLOAT_EQ(hair[0].scaleY, 0.4f);
    // The offset is about 5.75 long. A result of 5 shows that the fraction is dropped, not rounded
    // up to 6, and that the window scale of 2 does not halve the distance.
    EXPECT_EQ(hair_blades::distance(hair[0], hair[0].root + engine::Vec2(3.f, 4.9f)), 5);
}

// A touch far outside the window (as a hostile host or script may send) cuts nothing and
// is no int overflow.
TEST(HairBlades, AFarOrUndefinedPointCutsNothing) {
    // These fail in different ways: 1e11 does not fit an int, the square of -3e38 overflows a
    // float to infinity, and NaN makes every ordered comparison false. All must end at the same
    // cap of 1000000.
    for (const float far : {1e11f, -3e38f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(far);
        HairModel hair(1.f, 1.f, kStrandPicture);
        const float before = hair[0].scaleY;
        EXPECT_EQ(hair_blades::distance(hair[0], engine::Vec2(far, far)), 1000000);
        ClippingBatch out;
        // The tip sits on strand 0's root while the points are far away, so the distance has to
        // prevent the cut.
        hair_blades::scissors(hair, tipAt(hair, hair[0].root), engine::Vec2(far, far),
                              engine::Vec2(far, far), out);
        EXPECT_FLOAT_EQ(hair[0].scaleY, before);
    }
}

// A blade held still over cut hair sheds nothing more: clippings do not pile up.
TEST(HairBlades, ScissorsAcrossTheHeadShedOncePerCut) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    ClippingBatch first;
    ClippingBatch again;
    int cut = 0;
    for (float x = 150; x <= 600; x += 10) {
        const engine::Vec2 p{x, 600};
        first.clear();
        hair_blades::scissors(hair, tipAt(hair, p), p, p, first);
        cut += first.count;
        again.clear();
        hair_blades::scissors(hair, tipAt(hair, p), p, p, again);
        EXPECT_EQ(again.count, 0) << x;
    }
    // Without this the test could pass on a sweep that touched no hair, since the second pass
    // would then shed nothing either.
    EXPECT_GT(cut, 0);
    for (int k = 0; k < HairModel::kCount; ++k) {
        // Nothing ever grows under a blade.
        EXPECT_LE(hair[k].scaleY, HairModel(1.f, 1.f, kStrandPicture)[k].scaleY) << k;
    }
}

TEST(HairClippings, PictureFollowsColourAndCurl) {
    EXPECT_STREQ(hair_clippings::picture(3, true), "Hair_Color_Curly3.png");
    EXPECT_STREQ(hair_clippings::picture(0, false), "Hair_Color_Stright0.png");
    EXPECT_STREQ(hair_clippings::picture(5, false), "Hair_Color_Stright5.png");
    // Colours run from 0 to 5, and a number outside that range gives a null picture instead of a
    // file name.
    EXPECT_EQ(hair_clippings::picture(6, false), nullptr);
    EXPECT_EQ(hair_clippings::picture(-1, true), nullptr);

    HairModel hair(1.f, 1.f, kStrandPicture);
    hair[9].color_no = 3;
    hair[9].curly = true;
    EXPECT_STREQ(hair_clippings::of(hair[9], {1, 2}).picture, "Hair_Color_Curly3.png");
    ClippingBatch batch;
    hair[9].color_no = 9;
    // Colour 9 has no picture, and push drops such a clipping without raising the count.
    batch.push(hair_clippings::of(hair[9], {1, 2}));
    EXPECT_EQ(batch.count, 0); // nothing to show, nothing shed
}

TEST(HairClippings, ClippingsFallAwayFromTheFace) {
    HairModel hair(2.f, 1.f, kStrandPicture);
    struct Case {
        int strand;
        bool left;
    };
    // Strand 22's root is at x 452, 89's exactly at 462 and 23's at 465.
    for (const Case c : {Case{0, true}, Case{22, true}, Case{89, false}, Case{23, false}}) {
        const HairStrand& s = hair[c.strand];
        const HairClipping clip = hair_clippings::of(s, {10, 20});
        EXPECT_EQ(clip.gravity, engine::Vec2(c.left ? -s.root.x : s.root.x, -s.root.y)) << c.strand;
        EXPECT_EQ(clip.position, engine::Vec2(10, 20));
    }
}

TEST(HairClippings, LongerStrandsShedBiggerBits) {
    struct Case {
        float length, scale;
    };
    // Both sides of a step are listed where it matters: 1.6 gives 7 but exactly 1.5 still gives 5,
    // and 0.6 gives 3 where 0.5 gives 2.
    const Case cases[] = {{1.6f, 7}, {1.5f, 5}, {1.2f, 5}, {1.0f, 3}, {0.6f, 3},
                          {0.5f, 2}, {0.4f, 2}, {0.3f, 1}, {0.1f, 1}};
    HairModel hair(1.f, 1.f, kStrandPicture);
    for (const Case c : cases) {
        hair[0].scaleY = c.length;
        EXPECT_EQ(hair_clippings::of(hair[0], {}).scale, c.scale) << c.length;
    }
}

} // namespace

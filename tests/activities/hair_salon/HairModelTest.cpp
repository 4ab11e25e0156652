// The strand model on its own: where the roots lie, the state a fresh head starts in, the
// boxes the tools test, depth changes and the picture sequences.

#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairColours.h"
#include "activities/hair_salon/HairLayout.h"
#include "activities/hair_salon/HairTestSupport.h"
#include "activities/hair_salon/StrandAnimations.h"
#include "engine/Engine.h"
#include "engine/nodes/Node.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

using salon::test::kStrandPicture;

// Walks the arc table with the index each arc has to start on. Equality rules out both a gap and
// an overlap, since either would leave a strand with no arc or with two. The three bands are then
// checked at their joins and at the last strand.
TEST(HairModel, ArcsCoverEveryStrandOnceInOrder) {
    int next = 0;
    for (const hair_layout::Arc& arc : hair_layout::kArcs) {
        EXPECT_EQ(arc.first, next);
        EXPECT_GE(arc.last, arc.first);
        next = arc.last + 1;
    }
    EXPECT_EQ(next, HairModel::kCount);
    EXPECT_EQ(hair_layout::kBackBand.last + 1, hair_layout::kMiddleBand.first);
    EXPECT_EQ(hair_layout::kMiddleBand.last + 1, hair_layout::kFrontBand.first);
    EXPECT_EQ(hair_layout::kFrontBand.last, hair_layout::kLastStrand);
}

// The two ratios differ, so a swapped axis would show, and both are powers of two, so the products
// are exact and can be compared without a tolerance. Strand 0 at (185, 700) lands on (370, 350).
TEST(HairModel, RootsAreDesignPointsPlacedByTheWindowRatios) {
    struct Case {
        int strand;
        float x, y; // design points
    };
    // The ends of every arc.
    const Case cases[] = {{0, 185, 700},   {35, 549, 688},  {36, 199, 712},  {68, 530, 716},
                          {69, 228, 743},  {93, 502, 746},  {94, 285, 782},  {106, 438, 781},
                          {107, 305, 775}, {115, 406, 778}, {116, 323, 767}, {123, 313, 764}};
    const HairModel hair(2.f, 0.5f, kStrandPicture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strand);
        EXPECT_EQ(hair[c.strand].designRoot, engine::Vec2(c.x, c.y));
        EXPECT_EQ(hair[c.strand].root, engine::Vec2(2.f * c.x, 0.5f * c.y));
    }
}

TEST(HairModel, FreshHairIsStraightLongAndDarkBrownOnAnyWindow) {
    struct Window {
        float w, h;
    };
    // All three windows are 3:4, so sx and sy agree in each: 1, 2 and 0.78125. On the 2048 high
    // one the shorter strands therefore start at 1.6 and the others at 2.
    for (const Window win : {Window{768, 1024}, Window{1536, 2048}, Window{600, 800}}) {
        const float sx = win.w / 768.f, sy = win.h / 1024.f;
        SCOPED_TRACE(win.h);
        const HairModel hair(sx, sy, kStrandPicture);
        for (int k = 0; k < HairModel::kCount; ++k) {
            const HairStrand& s = hair[k];
            SCOPED_TRACE(k);
            // The upper arcs (and the last strand of the second) start shorter.
            EXPECT_FLOAT_EQ(s.scaleY, k >= 68 ? 0.8f * sy : sy);
            EXPECT_FLOAT_EQ(s.scaleX, sy);
            EXPECT_EQ(s.rotation, 180.f);
            EXPECT_EQ(s.angle, 180.f);
            EXPECT_EQ(s.stroke_angle, 180.f);
            EXPECT_EQ(s.color_no, 1);
            // The colour number and the tint are separate fields and have to agree: the tint is
            // the table entry the number points to.
            EXPECT_EQ(s.tint, hair_colours::kTable[1]);
            EXPECT_TRUE(s.longVisible);
            EXPECT_FALSE(s.stubVisible);
            EXPECT_FALSE(s.combed);
            EXPECT_FALSE(s.curly);
            EXPECT_EQ(s.longDepth.z, 5);
            EXPECT_EQ(s.stubDepth.z, 5);
            EXPECT_EQ(s.running, StrandAnimation::None);
            // Every stub was built before every long piece: it lies behind at one depth.
            EXPECT_LT(s.stubDepth.stamp, hair[0].longDepth.stamp);
        }
    }
}

TEST(HairModel, ResetUndoesEveryChange) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    // The reference copy has to be taken before the first change; it keeps its own strands, so the
    // edits below don't reach it.
    const HairModel fresh = hair;
    hair[7].scaleY = 0.1f;
    hair[7].longVisible = false;
    hair[7].color_no = 4;
    hair.setDepth(0, 123, 6);
    hair.buildAnimations(StrandAnimation::Curl);
    // A restart needs the sequence built first, hence the order of these two calls.
    hair.restartAnimation(7, StrandAnimation::Curl);
    hair.reset();
    for (int k = 0; k < HairModel::kCount; ++k) {
        EXPECT_EQ(hair[k].scaleY, fresh[k].scaleY);
        EXPECT_TRUE(hair[k].longVisible);
        EXPECT_EQ(hair[k].color_no, 1);
        EXPECT_EQ(hair[k].longDepth.z, 5);
        // Reset puts the old stamps back instead of handing out newer ones, so the order among
        // pieces at equal depth is also that of a fresh head.
        EXPECT_EQ(hair[k].longDepth.stamp, fresh[k].longDepth.stamp);
        EXPECT_EQ(hair[k].builtAnimations, 0);
        EXPECT_EQ(hair[k].running, StrandAnimation::None);
    }
}

// The tools compare these boxes with the tip marker's sprite box, so they must be the
// boxes a sprite of the same picture, anchor, turn and scale reports.
TEST(HairModel, LongBoxIsTheBoxOfTheSpriteItStandsFor) {
    // Not named again, but kept alive for as long as the test works with its node.
    engine::Engine engine(engine::HeadlessPlatform::create({}));
    struct Case {
        float rotation, scaleX, scaleY;
    };
    const Case cases[] = {{180, 1, 1},    {180, 1, 0.8f}, {90, 1, 1},        {0, 2, 2},
                          {11.25f, 1, 1}, {202.5f, 1, 1}, {337.5f, 1, 1.4f}, {45, 0.75f, 0.1f}};
    HairModel hair(1.25f, 0.75f, kStrandPicture);
    // One node stands in for every strand: its size and anchor stay, while each case overwrites
    // position, turn and both scales, so nothing carries over from the case before.
    engine::Node* node = engine::Node::create();
    node->setContentSize(kStrandPicture);
    node->setAnchorPoint(HairModel::kLongAnchor);
    for (const Case& c : cases) {
        for (const int k : {0, 61, 123}) {
            SCOPED_TRACE(testing::Message() << "strand " << k << " at " << c.rotation);
            hair[k].rotation = c.rotation;
            hair[k].scaleX = c.scaleX;
            hair[k].scaleY = c.scaleY;
            node->setPosition(hair[k].root);
            node->setRotation(c.rotation);
            node->setScaleX(c.scaleX);
            node->setScaleY(c.scaleY);
            const engine::Rect want = node->boundingBox();
            // The box has to follow the strand's present root, turn and scales, as the fields were
            // written directly just above with no call to announce it.
            const engine::Rect got = hair.longBox(k);
            EXPECT_NEAR(got.minX(), want.minX(), 1e-3f);
            EXPECT_NEAR(got.minY(), want.minY(), 1e-3f);
            EXPECT_NEAR(got.maxX(), want.maxX(), 1e-3f);
            EXPECT_NEAR(got.maxY(), want.maxY(), 1e-3f);
        }
    }
}

// A fresh strand is turned by 180 degrees about its anchor, so the picture's short end points up.
// With the root at y 700 and a height of 316, the box runs from 399.8 to 715.8.
TEST(HairModel, AHangingStrandReachesDownFromItsRoot) {
    const HairModel hair(1.f, 1.f, kStrandPicture);
    const engine::Rect box = hair.longBox(0);
    // 5 % of the picture above the root, the rest below.
    EXPECT_NEAR(box.maxY(), 700.f + 0.05f * 316.f, 1e-3f);
    EXPECT_NEAR(box.minY(), 700.f - 0.95f * 316.f, 1e-3f);
    EXPECT_NEAR(box.midX(), 185.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 24.f, 1e-3f);
}

TEST(HairModel, DepthChangesAreStampedInTheOrderMade) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    // The clock reads as the stamp given out last, so every change made after this has to be
    // stamped higher.
    const std::uint32_t before = hair.depthClock();
    hair.setDepth(10, 12, 6);
    // Moves the long piece alone; the stub keeps its depth of 5.
    hair.setLongDepth(3, 4);
    for (const int k : {10, 11, 12}) {
        EXPECT_EQ(hair[k].longDepth.z, 6);
        EXPECT_EQ(hair[k].stubDepth.z, 6);
        // Long piece, then stub, strand by strand.
        EXPECT_GT(hair[k].longDepth.stamp, before);
        EXPECT_EQ(hair[k].stubDepth.stamp, hair[k].longDepth.stamp + 1);
    }
    // Stamps settle which of two pieces at the same depth is drawn in front, so strand 10 has to
    // be finished before strand 11 begins.
    EXPECT_LT(hair[10].stubDepth.stamp, hair[11].longDepth.stamp);
    EXPECT_EQ(hair[3].longDepth.stamp, hair.depthClock());
    EXPECT_EQ(hair[3].stubDepth.z, 5);
}

TEST(HairModel, EachSequenceGoesToItsStrandsAndTheLastIsNeverCurled) {
    struct Case {
        StrandAnimation kind;
        int last;
    };
    for (const Case c : {Case{StrandAnimation::Blow, 123}, Case{StrandAnimation::Straighten, 123},
                         Case{StrandAnimation::Curl, 122}}) {
        // A new model for each kind, so that a sequence built for one can't make another pass.
        HairModel hair(1.f, 1.f, kStrandPicture);
        hair.buildAnimations(c.kind);
        for (int k = 0; k < HairModel::kCount; ++k) {
            EXPECT_EQ(hair[k].hasAnimation(c.kind), k <= c.last) << k;
            EXPECT_EQ(hair.restartAnimation(k, c.kind), k <= c.last) << k;
        }
    }
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Curl);
    // A refused restart returns false and leaves the strand idle, so callers may try it on the
    // whole head without leaving out strand 123.
    EXPECT_FALSE(hair.restartAnimation(123, StrandAnimation::Curl));
    EXPECT_EQ(hair[123].running, StrandAnimation::None);
}

// Frames are indexed from 0 while the picture names count from 1, so frames[3] is picture 4. At
// 0.03 s a frame, one pass takes 0.12 s for the blow and 0.09 s for the other two.
TEST(HairModel, SequencesHaveTheirFramesInOrder) {
    using namespace strand_animations;
    EXPECT_EQ(kBlow.frameCount, 4);
    EXPECT_STREQ(kBlow.frames[0], "hair_blow_animation_Gray_1.png");
    EXPECT_STREQ(kBlow.frames[3], "hair_blow_animation_Gray_4.png");
    EXPECT_EQ(kStraighten.frameCount, 3);
    EXPECT_STREQ(kStraighten.frames[2], "hair_stright_Gray_3.png");
    EXPECT_EQ(kCurl.frameCount, 3);
    EXPECT_STREQ(kCurl.frames[0], "hair_curly_Gray_1.png");
    EXPECT_FLOAT_EQ(kFrameSeconds, 0.03f);
}

TEST(HairModel, StrandsOutsideTheColourTableGetNoSequence) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    // The nearest numbers outside the table on either side: its colours run from 0 to 5. Such a
    // strand is passed over without stopping the build, as strand 7 shows with its starting
    // colour.
    hair[5].color_no = 6;
    hair[6].color_no = -1;
    hair.buildAnimations(StrandAnimation::Straighten);
    EXPECT_FALSE(hair.restartAnimation(5, StrandAnimation::Straighten));
    EXPECT_FALSE(hair.restartAnimation(6, StrandAnimation::Straighten));
    EXPECT_TRUE(hair.restartAnimation(7, StrandAnimation::Straighten));
}

// The running kind alone can't show that a sequence began again, as it reads the same before and
// after; the stamp can. Here it goes from s0 through two starts to s0 + 2, and one real stop makes
// it s0 + 3.
TEST(HairModel, StampsTellAMirrorWhenASequenceStartsOrStops) {
    HairModel hair(1.f, 1.f, kStrandPicture);
    hair.buildAnimations(StrandAnimation::Blow);
    // Read after the build, so only starts and stops count towards the differences below.
    const std::uint32_t s0 = hair[4].animationStamp;
    hair.stopAnimation(4); // nothing running: nothing to tell
    EXPECT_EQ(hair[4].animationStamp, s0);
    hair.restartAnimation(4, StrandAnimation::Blow);
    hair.restartAnimation(4, StrandAnimation::Blow); // a restart is news too
    EXPECT_EQ(hair[4].animationStamp, s0 + 2);
    EXPECT_EQ(hair[4].running, StrandAnimation::Blow);
    // Both ends of the range are included, and strand 4 is stamped once by it.
    hair.stopAnimations(0, 123);
    EXPECT_EQ(hair[4].running, StrandAnimation::None);
    EXPECT_EQ(hair[4].animationStamp, s0 + 3);
}

} // namespace

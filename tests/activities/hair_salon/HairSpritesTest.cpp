// The sprites that show the hair model: built as the model stands, with the boxes the
// model tests, the drawing order every depth change implies, and the picture sequences
// started and stopped where the model says.

#include "activities/hair_salon/HairSprites.h"
#include "activities/hair_salon/HairClippings.h"
#include "activities/hair_salon/HairClippingsParticle.h"
#include "activities/hair_salon/HairComb.h"
#include "activities/hair_salon/HairDryer.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairTestSupport.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using salon::test::tipAt;

class HairSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Node::create();
        scene->addChild(layer, 4);
        h.runScene(scene);
        sprites.buildStubs(layer, hair);
        sprites.buildLongPieces(layer, hair);
        sprites.readPictures(hair);
    }

    // The pieces in the order the model's depths and stamps put them: by depth, then by
    // when each was last given its depth.
    std::vector<engine::Node*> expectedOrder() const {
        struct Piece {
            int z;
            std::uint32_t stamp;
            engine::Node* node;
        };
        std::vector<Piece> pieces;
        for (int i = 0; i < HairModel::kCount; ++i) {
            pieces.push_back({hair[i].stubDepth.z, hair[i].stubDepth.stamp, sprites.stubPiece(i)});
            pieces.push_back({hair[i].longDepth.z, hair[i].longDepth.stamp, sprites.longPiece(i)});
        }
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
            return a.z != b.z ? a.z < b.z : a.stamp < b.stamp;
        });
        std::vector<engine::Node*> order;
        for (const Piece& p : pieces) {
            order.push_back(p.node);
        }
        return order;
    }

    salon::test::Harness h;
    engine::Node* layer = nullptr;
    HairModel hair{1.f, 1.f, {}};
    HairSprites sprites;
};

TEST_F(HairSpritesTest, BuiltAsTheModelStands) {
    EXPECT_EQ(sprites.longPicture(), salon::test::kStrandPicture);
    ASSERT_EQ(layer->getChildrenCount(), 2u * HairModel::kCount);
    for (int i = 0; i < HairModel::kCount; ++i) {
        engine::Sprite* piece = sprites.longPiece(i);
        engine::Sprite* stub = sprites.stubPiece(i);
        SCOPED_TRACE(i);
        ASSERT_TRUE(piece && stub);
        EXPECT_EQ(piece->imageFile(), "hair_stright_Gray_1.png");
        EXPECT_EQ(stub->imageFile(), "hair-dot.png");
        EXPECT_EQ(piece->getPosition(), hair[i].root);
        EXPECT_EQ(stub->getPosition(), hair[i].root);
        EXPECT_EQ(piece->getRotation(), 180.f);
        EXPECT_TRUE(piece->isVisible());
        EXPECT_FALSE(stub->isVisible());
        EXPECT_EQ(piece->getColor(), HairModel::kStartTint);
        EXPECT_EQ(stub->getColor(), HairModel::kStartTint);
        const engine::Rect want = piece->boundingBox();
        const engine::Rect got = hair.longBox(i);
        EXPECT_NEAR(got.minY(), want.minY(), 1e-3f);
        EXPECT_NEAR(got.maxX(), want.maxX(), 1e-3f);
    }
    // Stubs first: behind the long pieces at the same depth.
    EXPECT_EQ(layer->getChildren().front(), sprites.stubPiece(0));
    EXPECT_EQ(layer->getChildren().back(), sprites.longPiece(123));
}

// Depth changes are mirrored once per change set, yet the drawing order is the one every
// single change would have left.
TEST_F(HairSpritesTest, DrawingOrderFollowsEveryDepthChange) {
    int counter = 0;
    const engine::Vec2 p{360, 700};
    hair_comb::pick(hair, tipAt(hair, p), p, counter);
    sprites.mirror(hair);
    EXPECT_EQ(layer->getChildren(), expectedOrder());

    hair_dryer::blow(hair, hair_dryer::Phase::Moved, false, {}, {100, 300 + 265});
    hair_dryer::blow(hair, hair_dryer::Phase::Moved, true, {360, 760}, {});
    sprites.mirror(hair);
    EXPECT_EQ(layer->getChildren(), expectedOrder());
    EXPECT_EQ(layer->getChildren().size(), 2u * HairModel::kCount);
}

TEST_F(HairSpritesTest, LookFollowsTheModel) {
    hair[3].rotation = 45.f;
    hair[3].scaleY = 0.4f;
    hair[3].tint = {1, 2, 3};
    hair[4].longVisible = false;
    hair[4].stubVisible = true;
    hair[4].stubOpacity = 200;
    sprites.mirror(hair);
    EXPECT_EQ(sprites.longPiece(3)->getRotation(), 45.f);
    EXPECT_EQ(sprites.longPiece(3)->getScaleY(), 0.4f);
    EXPECT_EQ(sprites.longPiece(3)->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(sprites.stubPiece(3)->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_FALSE(sprites.longPiece(4)->isVisible());
    EXPECT_TRUE(sprites.stubPiece(4)->isVisible());
    EXPECT_EQ(sprites.stubPiece(4)->getOpacity(), 200);
}

TEST_F(HairSpritesTest, SequencesRunAndStopOnTheirFrame) {
    hair.buildAnimations(StrandAnimation::Curl);
    sprites.buildAnimations(hair, StrandAnimation::Curl);
    hair.restartAnimation(5, StrandAnimation::Curl);
    sprites.mirror(hair);
    EXPECT_EQ(sprites.longPiece(5)->numberOfRunningActions(), 1u);
    EXPECT_EQ(sprites.longPiece(6)->numberOfRunningActions(), 0u);
    // Two frames of 0.03 s in: the second curl picture.
    h.stepFrames(3);
    const engine::Texture2D* shown = sprites.longPiece(5)->getTexture();
    ASSERT_TRUE(shown);
    hair.stopAnimation(5);
    sprites.mirror(hair);
    EXPECT_EQ(sprites.longPiece(5)->numberOfRunningActions(), 0u);
    h.stepFrames(10);
    EXPECT_EQ(sprites.longPiece(5)->getTexture(), shown);
    EXPECT_NE(sprites.longPiece(5)->imageFile(), "hair_stright_Gray_1.png");
}

TEST_F(HairSpritesTest, TheLastStrandHasNoCurlToRun) {
    hair.buildAnimations(StrandAnimation::Curl);
    sprites.buildAnimations(hair, StrandAnimation::Curl);
    hair.restartAnimation(123, StrandAnimation::Curl);
    sprites.mirror(hair);
    EXPECT_EQ(sprites.longPiece(123)->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprites.longPiece(123)->imageFile(), "hair_stright_Gray_1.png");
}

// A clipping is one bit of hair near the blade that is gone soon after its two seconds.
TEST_F(HairSpritesTest, ClippingsFallForAboutTwoSecondsAndLeave) {
    HairClipping clip = hair_clippings::of(hair[0], {300, 600});
    engine::ParticleSystem* system = makeClippingsParticle(clip);
    layer->getParent()->addChild(system, 4);
    EXPECT_EQ(system->getPosition(), engine::Vec2(300, 600));
    EXPECT_EQ(system->getGravity(), clip.gravity);
    EXPECT_EQ(system->getTotalParticles(), 1);
    ASSERT_TRUE(system->getTexture());
    h.stepFrames(2);
    EXPECT_EQ(system->particleCount(), 1u);
    h.stepSeconds(2.5);
    EXPECT_EQ(layer->getParent()->getChildrenCount(), 1u); // only the strand layer is left
}

} // namespace

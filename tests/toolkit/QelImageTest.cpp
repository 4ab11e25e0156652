/*
 * Covers the static helpers for sprites, colour layers and formatted strings by calling them and
 * reading the resulting node or text back. No frames are run: the effects are expected as soon as
 * a call returns. An AppFixture is created first in each test to supply the engine. Where a test
 * makes its own parent node, it holds a reference for as long as the children are inspected.
 */
#include "toolkit/QelImage.h"
#include "app/AppFixture.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "toolkit/QelLayer.h"
#include "toolkit/QelString.h"

#include <gtest/gtest.h>

namespace {

using salon::test::AppFixture;

TEST(QelImage, AddPlacesTheSpriteUnscaledAtZeroOrder) {
    AppFixture app;
    engine::Node* parent = engine::Node::create();
    // Holds the parent, and through it the two attached sprites, until the matching release at the
    // end. The checks in between are EXPECTs, which do not return early and so cannot skip that
    // release.
    parent->retain();
    engine::Sprite* placed = QelImage::imageAdd(parent, "play_portrait.png", 10, 20);
    engine::Sprite* origin = QelImage::imageAdd(parent, "play_portrait.png");
    engine::Sprite* loose = QelImage::imageAdd("play_portrait.png");
    EXPECT_EQ(placed->getParent(), parent);
    EXPECT_EQ(placed->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(placed->getZOrder(), 0);
    EXPECT_EQ(placed->getTag(), -1);
    EXPECT_FLOAT_EQ(placed->getScale(), 1.f);
    // The size comes from the picture itself, 220 by 110, with no scaling applied.
    EXPECT_EQ(placed->getContentSize(), engine::Size(220, 110));
    EXPECT_EQ(origin->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(loose->getParent(), nullptr);
    parent->release();
}

TEST(QelImage, ChangeKeepsTransformAndDisplayedRect) {
    AppFixture app;
    engine::Sprite* sprite = QelImage::imageAdd("play_portrait.png");
    QelImage::applyPosition(sprite, 5, 6);
    QelImage::applyScaleX(sprite, 2);
    QelImage::applyScaleY(sprite, 3);
    QelImage::applyRotation(sprite, 30);
    QelImage::applyAnchorPoint(sprite, 0, 1);
    // Captured before the swap, because the new picture is 768 wide while the sprite must go on
    // showing a region of the old size.
    const engine::Rect rect = sprite->getTextureRect();

    QelImage::imageChange(sprite, "splash_korvane_portarit.png");

    // The sprite has to have a texture before its width can be read, so a null ends the test here.
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->width(), 768);
    EXPECT_EQ(sprite->getTextureRect(), rect);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(5, 6));
    EXPECT_FLOAT_EQ(QelImage::fetchPositionX(sprite), 5);
    EXPECT_FLOAT_EQ(QelImage::fetchPositionY(sprite), 6);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(QelImage::fetchScaleY(sprite), 3);
    EXPECT_FLOAT_EQ(QelImage::fetchRotation(sprite), 30);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
}

TEST(QelImage, MissingImagesGiveEmptySpritesAndKeepOldPictures) {
    AppFixture app;
    // A missing file still yields a usable sprite, only one of size 0 by 0, so callers get no null
    // back.
    engine::Sprite* empty = QelImage::imageAdd("no such picture.png");
    EXPECT_EQ(empty->getContentSize(), engine::Size(0, 0));
    engine::Sprite* sprite = QelImage::imageAdd("play_portrait.png");
    engine::Texture2D* before = sprite->getTexture();
    QelImage::imageChange(sprite, "no such picture.png");
    // Comparing the pointers shows that the very same texture is still in place after the failed
    // change.
    EXPECT_EQ(sprite->getTexture(), before);
}

TEST(QelImage, HiddenIsTheOppositeOfVisible) {
    AppFixture app;
    engine::Sprite* sprite = QelImage::imageAdd("play_portrait.png");
    QelImage::applyHidden(sprite, true);
    EXPECT_FALSE(sprite->isVisible());
    QelImage::applyHidden(sprite, false);
    EXPECT_TRUE(sprite->isVisible());
}

class Alpha : public ::testing::TestWithParam<std::pair<float, int>> {};

// Alpha is given on a 0 to 255 scale. Fractions are cut, not rounded, so 127.9 becomes 127 and
// 254.99 becomes 254; values outside the range are held at its ends, 300 at 255 and -5 at 0.
TEST_P(Alpha, TruncatesToAByte) {
    AppFixture app;
    engine::Sprite* sprite = QelImage::imageAdd("play_portrait.png");
    QelImage::applyAlpha(sprite, GetParam().first);
    EXPECT_EQ(sprite->getOpacity(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Values, Alpha,
                         ::testing::Values(std::pair{127.9f, 127}, std::pair{0.f, 0},
                                           std::pair{255.f, 255}, std::pair{254.99f, 254},
                                           std::pair{300.f, 255}, std::pair{-5.f, 0}));

TEST(QelLayer, FillsAndSizesAColourLayer) {
    AppFixture app;
    engine::Node* parent = engine::Node::create();
    parent->retain();
    // The four numbers are red, green, blue and opacity. With no size given the layer takes 768 by
    // 1024; the second call adds an explicit width and height.
    engine::LayerColor* full = QelLayer::layerAdd(parent, 10, 20, 30, 40);
    engine::LayerColor* panel = QelLayer::layerAdd(parent, 0, 0, 0, 0, 768, 300);
    EXPECT_EQ(full->getParent(), parent);
    EXPECT_EQ(full->getZOrder(), 0);
    EXPECT_EQ(full->getContentSize(), engine::Size(768, 1024));
    EXPECT_EQ(full->getColor4B(), (engine::Color4B{10, 20, 30, 40}));
    EXPECT_EQ(panel->getContentSize(), engine::Size(768, 300));
    EXPECT_EQ(panel->getOpacity(), 0);
    QelLayer::applyPosition(panel, 768, 0);
    EXPECT_FLOAT_EQ(QelLayer::fetchPositionX(panel), 768);
    // The bounding box starts exactly at the given position, so a panel placed at x = 768 begins
    // where a layer of that width at 0 ends.
    EXPECT_EQ(panel->boundingBox().origin, engine::Vec2(768, 0)) << "position is the corner";
    parent->release();
}

TEST(QelString, FormatsNumberedNamesOfAnyLength) {
    AppFixture app;
    // EXPECT_STREQ compares the characters; a plain comparison of two C strings would compare
    // their addresses.
    EXPECT_STREQ(QelString::fetchstring(QelString::stringWithFormat("CROWN_%d.png", 3)),
                 "CROWN_3.png");
    EXPECT_STREQ(QelString::fetchstring(QelString::stringWithFormat("DressUP_hair_ (%d).png", 5)),
                 "DressUP_hair_ (5).png");
    // 600 characters plus "-7" make 602, enough to expose a short fixed buffer that cuts the text.
    // Comparing with a std::string checks the contents here too.
    const std::string longName(600, 'x');
    EXPECT_EQ(QelString::fetchstring(QelString::stringWithFormat("%s-%d", longName.c_str(), 7)),
              longName + "-7");
    EXPECT_STREQ(QelString::fetchstring(QelString::stringWithFormat("%s", "")), "");
}

} // namespace

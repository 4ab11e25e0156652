/*
 * Draws small node trees off screen and checks the frames, along with the view mapping, the blend
 * mode table and the PNG output beside the renderer. Scenes built here by hand are started with
 * run() on a RenderFixture, and render() then returns the frame to sample. The fixture tree is
 * judged twice: as built it must match a stored picture, and with one thing altered it must miss
 * that picture by more than the tolerance. Scene positions have y pointing up and frame pixels
 * have it pointing down, so a node at height 100 is sampled at row 1024 - 100. Colours are packed
 * as 0xRRGGBBAA.
 */
#include "FixtureScene.h"
#include "FrameCompare.h"
#include "RenderFixture.h"

#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "platform/sdl/OffscreenFrameCapture.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlBlendMode.h"
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using salon::render_test::buildFixtureScene;
using salon::render_test::FixtureScene;
using salon::render_test::pixelAt;
using salon::render_test::RenderFixture;

TEST(SdlRendererFrames, FixtureTreeMatchesItsReference) {
    RenderFixture f;
    // Stops here if the canvas could not be made, as the render below needs it.
    ASSERT_TRUE(f.canvas().ok()) << f.canvas().error();
    buildFixtureScene(f);
    const auto result = salon::render_test::matchReference("fixture", f.render());
    EXPECT_TRUE(result.ok) << result.message;
}

// Each row changes the fixture the way a renderer fault would show it (rotation ignored,
// z-order ignored, tint dropped ...); the comparison must reject every one of them, or the
// reference test above could not catch that fault.
struct Break {
    // Doubles as the test's name once its other characters become underscores, so two rows must
    // still differ after that replacement.
    const char* name;
    // Runs on the finished tree before its single render, so the frame compared already has the
    // change in it.
    std::function<void(FixtureScene&)> apply;
};

class SdlRendererBreaks : public ::testing::TestWithParam<Break> {};

// Takes the difference itself instead of calling matchReference, because here a large difference
// is the pass. The frame is shrunk by kReferenceDownscale first, since the stored picture is held
// at that reduced size.
TEST_P(SdlRendererBreaks, DifferFromTheReferenceBeyondTolerance) {
    RenderFixture f;
    FixtureScene s = buildFixtureScene(f);
    GetParam().apply(s);
    const engine::Image frame = f.render();
    const engine::Image reference =
        salon::render_test::loadPng(std::string(SALON_RENDER_REFERENCES) + "/fixture.png");
    // Without this stop, a reference that did not load could be mistaken for one the frame differs
    // from.
    ASSERT_FALSE(reference.rgba.empty()) << "the fixture reference is missing";
    const double diff = salon::render_test::meanAbsDiff(
        salon::render_test::downscale(frame, salon::render_test::kReferenceDownscale), reference);
    // A break that scores exactly the tolerance fails too: the fixture must show the change
    // clearly enough to go over it.
    EXPECT_GT(diff, salon::render_test::kReferenceTolerance) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SdlRendererBreaks,
    ::testing::Values(
        Break{"rotation ignored", [](FixtureScene& s) { s.rotated->setRotation(0); }},
        Break{"rotation the wrong way", [](FixtureScene& s) { s.rotated->setRotation(-30); }},
        Break{"non-uniform scale applied before rotation",
              [](FixtureScene& s) {
                  // What rotate-after-scale looks like for this node: the axes swap roles.
                  s.rotated->setScaleX(3);
                  s.rotated->setScaleY(5);
              }},
        Break{"negative z drawn above its parent",
              [](FixtureScene& s) { s.parent->reorderChild(s.below, 2); }},
        Break{"positive z drawn below its parent",
              [](FixtureScene& s) { s.parent->reorderChild(s.above, -2); }},
        Break{"tint dropped",
              [](FixtureScene& s) {
                  s.tinted->setColor({255, 255, 255});
              }},
        Break{"opacity dropped", [](FixtureScene& s) { s.faded->setOpacity(255); }},
        Break{"hidden subtree drawn", [](FixtureScene& s) { s.hidden->setVisible(true); }},
        Break{"flip ignored", [](FixtureScene& s) { s.flipped->setFlipX(false); }},
        Break{"texture rect ignored",
              [](FixtureScene& s) {
                  s.flipped->setTextureRect({0, 0, 64, 32});
              }},
        Break{"colour layer opaque", [](FixtureScene& s) { s.glass->setOpacity(255); }},
        Break{"menu opacity not passed to its item",
              [](FixtureScene& s) { s.menu->setOpacity(255); }},
        Break{"additive blend drawn as plain blending",
              [](FixtureScene& s) {
                  // The same factor pair that BlendModeCases below expects to become
                  // SDL_BLENDMODE_BLEND.
                  s.sparks->setBlendFunc({0x302, 0x303});
              }},
        Break{"particles not drawn", [](FixtureScene& s) { s.sparks->setTexture(nullptr); }}),
    [](const ::testing::TestParamInfo<Break>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // Test names may hold letters, digits and underscores, so "tint dropped" becomes
            // "tint_dropped". The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// The frame and design sizes set up the director, while output is the size of the target being
// drawn to. The point is in design units with y up, and pixel is where it must land on the target
// with y down.
struct MappingCase {
    engine::Size frame, design, output;
    engine::Vec2 point;
    engine::Vec2 pixel;
};

class ViewMappingCases : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ViewMappingCases, PlacesWindowPointsOnTargetPixels) {
    const MappingCase& c = GetParam();
    RenderFixture f(c.frame, c.design);
    const auto view = engine::sdl::ViewMapping::fromDirector(f.engine().director(), c.output);
    const engine::Vec2 px = view.pointsToPixels().apply(c.point);
    // The tolerance absorbs float rounding: sizes such as 537.6 have no exact binary form.
    EXPECT_NEAR(px.x, c.pixel.x, 0.01f);
    EXPECT_NEAR(px.y, c.pixel.y, 0.01f);
}

// Square frame: the scale is the smaller of 1024/768 and 1024/1024, so 1, and the bars are (1024 -
// 768) / 2 = 128 wide; the design's right edge lands on 128 + 768 = 896. At 70 %, the point (768,
// 512) gives x = 768 * 0.7 = 537.6 and y = (1024 - 512) * 0.7 = 358.4.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewMappingCases,
    ::testing::Values(
        // Same frame and design: y flips, nothing else.
        MappingCase{{768, 1024}, {768, 1024}, {768, 1024}, {0, 0}, {0, 1024}},
        MappingCase{{768, 1024}, {768, 1024}, {768, 1024}, {768, 1024}, {768, 0}},
        // The 1536 by 2048 frame shows a 768 by 1024 design at twice the size.
        MappingCase{{1536, 2048}, {768, 1024}, {1536, 2048}, {384, 512}, {768, 1024}},
        // A square frame letter-boxes the portrait design: bars of 128 on each side.
        MappingCase{{1024, 1024}, {768, 1024}, {1024, 1024}, {0, 0}, {128, 1024}},
        MappingCase{{1024, 1024}, {768, 1024}, {1024, 1024}, {768, 1024}, {896, 0}},
        // A window at 70 % of its frame shows the whole frame, shrunk.
        MappingCase{{768, 1024}, {768, 1024}, {537.6f, 716.8f}, {768, 512}, {537.6f, 358.4f}}));

TEST(SdlRendererFrames, LetterBoxBarsStayClearAndParkedNodesDoNotShow) {
    // The design area takes frame columns 128 to 895, with a bar on either side.
    RenderFixture f({1024, 1024}, {768, 1024});
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({255, 255, 255, 255}));
    engine::Sprite* parked = engine::Sprite::createWithTexture(f.solid("red", 64, 64, 0xff0000ffu));
    // 64 * 20 = 1280 wide, so centred on -400 it runs from -1040 to 240 in the design, which is up
    // to column 368 of the frame. Unclipped, it would paint the whole left bar red.
    parked->setScale(20);
    parked->setPosition(-400, 512); // reaches into the left bar only
    scene->addChild(parked);
    f.run(scene);
    const engine::Image frame = f.render();
    EXPECT_EQ(pixelAt(frame, 20, 512), 0x000000ffu);   // left bar
    EXPECT_EQ(pixelAt(frame, 1010, 512), 0x000000ffu); // right bar
    EXPECT_EQ(pixelAt(frame, 500, 512), 0xffffffffu);  // the design area
    // Column 140 is 12 pixels inside the design area, which proves the sprite was drawn and then
    // cut at the bar, not skipped as a whole.
    EXPECT_EQ(pixelAt(frame, 140, 512), 0xff0000ffu);  // the sprite, inside the area
}

TEST(SdlRendererTextures, UploadsOncePerTextureAndAgainAfterTheDeviceIsLost) {
    RenderFixture f;
    engine::Texture2D* tex = f.solid("dot", 8, 8, 0x00ff00ffu);
    engine::Scene* scene = engine::Scene::create();
    // Three sprites share one texture, so an upload for each sprite would show up in the count.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = engine::Sprite::createWithTexture(tex);
        s->setPosition(100.f + 50.f * i, 100.f);
        scene->addChild(s);
    }
    // An empty sprite (a missing image) draws nothing and uploads nothing.
    scene->addChild(engine::Sprite::create("missing.png"));
    f.run(scene);
    auto& renderer = f.canvas().renderer();

    // Two frames, so that an upload for each frame would be counted as well.
    f.render();
    f.render();
    EXPECT_EQ(renderer.textures().uploads(), 1u);
    EXPECT_EQ(renderer.textures().size(), 1u);

    // Empties the store but leaves the running upload count alone, so the next frame brings it
    // from 1 to 2.
    renderer.invalidateDeviceObjects();
    EXPECT_EQ(renderer.textures().size(), 0u);
    const engine::Image frame = f.render();
    EXPECT_EQ(renderer.textures().uploads(), 2u);
    // The middle sprite, at (150, 100), shows that the texture uploaded again holds its picture.
    EXPECT_EQ(pixelAt(frame, 150, 1024 - 100), 0x00ff00ffu);
}

TEST(SdlRendererTextures, FrameAnimationShowsTheNewTexture) {
    RenderFixture f;
    engine::Sprite* s = engine::Sprite::createWithTexture(f.solid("a", 16, 16, 0xff0000ffu));
    s->setScale(4);
    s->setPosition(100, 100);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(s);
    f.run(scene);
    // Drawing the first texture before the swap matters: the renderer has then already handled
    // this sprite, and the second frame would reveal anything stale.
    EXPECT_EQ(pixelAt(f.render(), 100, 924), 0xff0000ffu);
    s->setDisplayFrame(f.solid("b", 16, 16, 0x0000ffffu), {0, 0, 16, 16});
    EXPECT_EQ(pixelAt(f.render(), 100, 924), 0x0000ffffu);
}

struct BlendCase {
    engine::BlendFunc func;
    SDL_BlendMode mode;
};

class BlendModeCases : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendModeCases, MapsGlFactorsToSdlModes) {
    EXPECT_EQ(engine::sdl::blendModeFor(GetParam().func), GetParam().mode);
}

// Source factors 0x302 and 1 share a mode when paired with 0x303 or with 1, so the mapping does
// not tell those sources apart.
INSTANTIATE_TEST_SUITE_P(Pairs, BlendModeCases,
                         ::testing::Values(BlendCase{{0x302, 0x303}, SDL_BLENDMODE_BLEND},
                                           BlendCase{{1, 0x303}, SDL_BLENDMODE_BLEND},
                                           BlendCase{{0x302, 1}, SDL_BLENDMODE_ADD},
                                           BlendCase{{1, 1}, SDL_BLENDMODE_ADD},
                                           BlendCase{{0x306, 0}, SDL_BLENDMODE_MOD},
                                           BlendCase{{0, 0x300}, SDL_BLENDMODE_MOD},
                                           BlendCase{{0x306, 0x303}, SDL_BLENDMODE_MUL},
                                           BlendCase{{1, 0}, SDL_BLENDMODE_NONE},
                                           // Not expressible: plain blending.
                                           BlendCase{{0x304, 0x305}, SDL_BLENDMODE_BLEND}));

TEST(FrameCapture, WritesAPngOfTheFrameSizeAndRefusesImpossibleSizes) {
    RenderFixture f({320, 480});
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({10, 200, 30, 255}));
    f.run(scene);
    engine::sdl::OffscreenFrameCapture capture;
    const std::string path = (f.assetDir() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(capture.capture(scene, {320, 480}, path, error)) << error;
    const engine::Image written = salon::render_test::loadPng(path);
    ASSERT_EQ(written.width, 320);
    ASSERT_EQ(written.height, 480);
    // 10, 200, 30 and 255 are 0a, c8, 1e and ff in hex, so the colour must come through the file
    // unchanged.
    EXPECT_EQ(pixelAt(written, 160, 240), 0x0ac81effu);

    // A zero width must be refused with a message, not answered with an empty picture.
    EXPECT_FALSE(capture.capture(scene, {0, 480}, path, error));
    EXPECT_FALSE(error.empty());
}

TEST(PngWriter, FailsWithoutLeavingAPartialFile) {
    RenderFixture f({16, 16});
    const auto image = salon::render_test::makeImage(4, 4, [](int, int) { return 0xffffffffu; });
    // This folder is not created, so opening a file in it must fail; the writer must not make the
    // folder either.
    const auto dir = f.assetDir() / "no-such-folder";
    std::string error;
    EXPECT_FALSE(engine::sdl::PngWriter::write((dir / "x.png").string(), image, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir));

    engine::Image broken = image;
    // 4 * 4 pixels of 4 bytes need 64 bytes and this leaves 63. The folder exists this time, so
    // the refusal has to come from the size of the data.
    broken.rgba.pop_back();
    EXPECT_FALSE(engine::sdl::PngWriter::write((f.assetDir() / "b.png").string(), broken));
    EXPECT_FALSE(std::filesystem::exists(f.assetDir() / "b.png"));
}

} // namespace

namespace {

TEST(SdlRendererFrames, RotationUnderUnevenScaleIsSkewedNotJustTurned) {
    // A square turned 45 degrees inside a parent stretched 3 times on x is a wide diamond,
    // which no turned rectangle matches.
    RenderFixture f;
    engine::Scene* scene = engine::Scene::create();
    engine::Node* parent = engine::Node::create();
    // The middle of the view, where flipping y changes nothing: 1024 - 512 = 512.
    parent->setPosition(384, 512);
    parent->setScaleX(3);
    engine::Sprite* square = engine::Sprite::createWithTexture(f.solid("w", 32, 32, 0xffffffffu));
    square->setRotation(45);
    parent->addChild(square);
    scene->addChild(parent);
    f.run(scene);
    const engine::Image frame = f.render();
    // Half-diagonals: 3 * 22.6 on x, 22.6 on y (y down in the frame, centre at 384, 512).
    EXPECT_EQ(pixelAt(frame, 384 + 50, 512), 0xffffffffu);
    // A 96 by 32 box that was never turned would end 16 below the centre, so 18 tells the diamond
    // from it.
    EXPECT_EQ(pixelAt(frame, 384, 512 + 18), 0xffffffffu);
    // Inside the diamond, x / 67.9 + y / 22.6 is at most 1; here 40 / 67.9 + 16 / 22.6 is about
    // 1.3. The point does lie within the diamond's bounding box, so a plain stretched rectangle of
    // that size would fail here.
    EXPECT_EQ(pixelAt(frame, 384 + 40, 512 + 16), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 384 - 40, 512 - 16), 0x000000ffu);
}

} // namespace

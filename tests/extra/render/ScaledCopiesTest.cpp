#include "FrameCompare.h"
#include "RenderFixture.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextureStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using salon::render_test::RenderFixture;

// A picture whose every mirror and crop looks different: red grows to the right, green
// downwards, with a blue corner block at the top left.
engine::Texture2D* pattern(RenderFixture& f) {
    return f.texture("pattern", 40, 30, [](int x, int y) {
        const std::uint32_t r = static_cast<std::uint32_t>(x * 6);
        const std::uint32_t g = static_cast<std::uint32_t>(y * 8);
        const std::uint32_t b = x < 10 && y < 10 ? 255u : 0u;
        return r << 24 | g << 16 | b << 8 | 0xffu;
    });
}

struct Change {
    const char* name;
    std::function<void(engine::Sprite&, RenderFixture&)> apply;
};

class ScaledCopyChanges : public ::testing::TestWithParam<Change> {};

// The software renderer keeps resampled copies of what it drew: after any change to the
// sprite, the frame must be the one a renderer with nothing kept draws, never a stale copy.
TEST_P(ScaledCopyChanges, FrameMatchesAFreshRenderer) {
    RenderFixture f;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(pattern(f));
    sprite->setScale(2.5f);
    sprite->setPosition(300, 400);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sprite);
    f.run(scene);
    ASSERT_TRUE(f.canvas().renderer().textures().prescales());
    f.render();
    ASSERT_GT(f.canvas().renderer().textures().scaledCopies(), 0u);

    GetParam().apply(*sprite, f);
    const engine::Image kept = f.render();
    engine::sdl::OffscreenCanvas fresh(f.canvas().width(), f.canvas().height());
    const engine::Image expected = fresh.render(scene);
    EXPECT_EQ(salon::render_test::meanAbsDiff(kept, expected), 0.0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScaledCopyChanges,
    ::testing::Values(
        Change{"scale", [](engine::Sprite& s, RenderFixture&) { s.setScale(1.7f); }},
        Change{"uneven scale", [](engine::Sprite& s, RenderFixture&) { s.setScaleY(3.f); }},
        Change{"flip x", [](engine::Sprite& s, RenderFixture&) { s.setFlipX(true); }},
        Change{"flip y", [](engine::Sprite& s, RenderFixture&) { s.setFlipY(true); }},
        Change{"mirrored by a negative scale",
               [](engine::Sprite& s, RenderFixture&) { s.setScaleY(-2.5f); }},
        Change{"texture rect",
               [](engine::Sprite& s, RenderFixture&) {
                   s.setTextureRect({5, 5, 20, 20});
               }},
        Change{"turned", [](engine::Sprite& s, RenderFixture&) { s.setRotation(30); }},
        Change{"turned half way round",
               [](engine::Sprite& s, RenderFixture&) { s.setRotation(180); }},
        Change{"moved by a fraction of a pixel",
               [](engine::Sprite& s, RenderFixture&) { s.setPosition(300.6f, 400.3f); }},
        Change{"device lost",
               [](engine::Sprite&, RenderFixture& f) {
                   f.canvas().renderer().invalidateDeviceObjects();
               }}),
    [](const ::testing::TestParamInfo<Change>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// The pattern alone in the running scene, unscaled.
engine::Sprite* patternAlone(RenderFixture& f) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(pattern(f));
    sprite->setPosition(300, 400);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sprite);
    f.run(scene);
    return sprite;
}

TEST(ScaledCopies, AreReusedAcrossFramesAndBoundedPerTexture) {
    RenderFixture f;
    engine::Sprite* sprite = patternAlone(f);
    const auto& store = f.canvas().renderer().textures();

    // A sprite swinging between two sizes resamples each once, not once a frame.
    for (int i = 0; i < 10; ++i) {
        sprite->setScale(i % 2 ? 2.f : 3.f);
        f.render();
    }
    EXPECT_EQ(store.scaledCopies(), 2u);

    // Unscaled and unmirrored it needs no copy at all.
    sprite->setScale(1.f);
    f.render();
    EXPECT_EQ(store.scaledCopies(), 2u);

    // Only the last kScaledPerTexture sizes are kept: with that many new ones, size 3 (the
    // older of the two) is made again, and size 2 is still there.
    constexpr std::size_t kept = engine::sdl::SdlTextureStore::kScaledPerTexture;
    const std::uint64_t before = store.scaledCopies();
    for (std::size_t k = 0; k + 1 < kept; ++k) {
        // 160 pixels wide and one more each time.
        sprite->setScale((160.5f + static_cast<float>(k)) / 40.f);
        f.render();
    }
    EXPECT_EQ(store.scaledCopies(), before + kept - 1);
    sprite->setScale(2.f);
    f.render();
    EXPECT_EQ(store.scaledCopies(), before + kept - 1);
    sprite->setScale(3.f);
    f.render();
    EXPECT_EQ(store.scaledCopies(), before + kept);
}

// Large copies are bounded by their pixels too: two copies too large to be kept together
// take turns, each made again when the other was drawn.
TEST(ScaledCopies, LargeCopiesAreBoundedByTheirPixels) {
    RenderFixture f;
    engine::Sprite* sprite = patternAlone(f);
    const auto& store = f.canvas().renderer().textures();
    // 40 by 30 at 60 and 61 times: each over half the pixel budget.
    static_assert(2400 * 1800 * 2 > engine::sdl::SdlTextureStore::kScaledPixelsPerTexture);
    for (int i = 0; i < 4; ++i) {
        sprite->setScale(i % 2 ? 60.f : 61.f);
        f.render();
    }
    EXPECT_EQ(store.scaledCopies(), 4u);
}

// A window's surface is usually XRGB; textures are then kept in its channel order. The
// picture must be the same as on the RGBA canvas.
TEST(ScaledCopies, XrgbTargetDrawsTheSamePicture) {
    RenderFixture f;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(pattern(f));
    sprite->setScale(2.5f);
    sprite->setFlipX(true);
    sprite->setPosition(300, 400);
    engine::Sprite* faded = engine::Sprite::createWithTexture(pattern(f));
    faded->setScale(1.5f);
    faded->setOpacity(128);
    faded->setColor({255, 128, 0});
    faded->setPosition(330, 420);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sprite);
    scene->addChild(faded);
    f.run(scene);
    engine::sdl::OffscreenCanvas xrgb(f.canvas().width(), f.canvas().height(),
                                      SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(xrgb.ok()) << xrgb.error();
    EXPECT_EQ(xrgb.renderer().textures().format(), SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(xrgb.renderer().textures().opaqueFormat(), SDL_PIXELFORMAT_RGB888);
    const engine::Image rgba = f.render();
    const engine::Image other = xrgb.render(scene);
    // Blending rounds alike in either channel order but for the odd unit.
    EXPECT_LT(salon::render_test::meanAbsDiff(rgba, other), 0.05);
}

} // namespace

namespace {

TEST(SdlRendererFrames, TurnedSpriteReachingIntoTheViewIsDrawn) {
    // Centred left of the view, its unturned square ends at x = -10; turned 45 degrees its
    // corner reaches x = 10.
    RenderFixture f;
    engine::Sprite* square =
        engine::Sprite::createWithTexture(f.solid("white", 100, 100, 0xffffffffu));
    square->setPosition(-60, 512);
    square->setRotation(45);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(square);
    f.run(scene);
    const engine::Image frame = f.render();
    const std::size_t i = (static_cast<std::size_t>(512) * frame.width + 4) * 4;
    EXPECT_EQ(frame.rgba[i], 255);
    EXPECT_EQ(frame.rgba[i + 1], 255);
}

// Opaque pictures are copied into the target as they are, so in memory their alpha byte
// (the spare byte of a format without alpha) must already be 255, in resampled copies
// too; a picture with transparency keeps its own alpha.
TEST(StoredPictures, OpaqueOnesHoldAFullAlphaByte) {
    RenderFixture f({64.f, 64.f});
    const engine::Texture2D* opaque = f.solid("opaque", 8, 8, 0x336699ffu);
    const engine::Texture2D* half = f.solid("half", 8, 8, 0x33669980u);
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
        engine::sdl::OffscreenCanvas canvas(64, 64, format);
        engine::sdl::SdlTextureStore store(canvas.renderer().sdlRenderer(), format);
        ASSERT_TRUE(store.prescales());
        const std::pair<const char*, const engine::sdl::StoredPicture*> pictures[] = {
            {"picture", store.picture(*opaque)},
            {"resampled copy", store.scaledPicture(*opaque, {0, 0, 8, 8}, 20, 12, false, false)},
            {"with transparency", store.picture(*half)},
        };
        for (const auto& [name, picture] : pictures) {
            ASSERT_TRUE(picture && picture->pixels) << name;
            const SDL_PixelFormat& pf = *picture->pixels->format;
            const Uint32 spare = ~(pf.Rmask | pf.Gmask | pf.Bmask);
            const Uint32 want = picture->opaque ? spare : (0x80u << pf.Ashift);
            EXPECT_EQ(picture->opaque, picture != pictures[2].second) << name;
            int wrong = 0;
            for (int y = 0; y < picture->height; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(picture->pixels->pixels) +
                    static_cast<std::ptrdiff_t>(y) * picture->pixels->pitch);
                for (int x = 0; x < picture->width; ++x) {
                    wrong += (row[x] & spare) != want ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << name << " in " << SDL_GetPixelFormatName(format);
        }
    }
}

} // namespace

// The software renderer's shortcuts: unturned particles blitted from resampled copies,
// and no clear under an opaque picture over the whole target. Each must draw what the
// long way draws.
#include "FrameCompare.h"
#include "RenderFixture.h"

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using salon::render_test::pixelAt;
using salon::render_test::RenderFixture;

struct ParticleCase {
    const char* name;
    float size;
    engine::Color4F color;
    engine::BlendFunc blend;
};

class ParticleBlits : public ::testing::TestWithParam<ParticleCase> {};

// One square particle at the middle of a 64 by 64 grey frame, turned by `degrees`.
engine::Image particleFrame(const ParticleCase& c, float degrees) {
    RenderFixture f({64.f, 64.f});
    engine::ParticleConfig config;
    config.maxParticles = 1;
    config.particleLifespan = 100.f;
    config.startParticleSize = c.size;
    config.startColor = c.color;
    config.finishColor = c.color;
    config.rotationStart = degrees;
    config.rotationEnd = degrees;
    config.blendFunc = c.blend;
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
    system->setTexture(f.solid("square", 16, 16, 0xffffffffu));
    system->setEmissionRate(1e6f);
    system->setPosition(32.f, 32.f);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({64, 64, 64, 255}));
    scene->addChild(system);
    f.run(scene);
    f.frames(2);
    return f.render();
}

// A square turned a quarter is the same square: blitted (unturned) or drawn as triangles
// (turned), it lands on the same pixels with the same tint, fade and blend, but for the
// odd pixel along an edge.
TEST_P(ParticleBlits, DrawWhatTrianglesDraw) {
    const ParticleCase& c = GetParam();
    const engine::Image blitted = particleFrame(c, 0.f);
    const engine::Image turned = particleFrame(c, 90.f);
    ASSERT_EQ(blitted.rgba.size(), turned.rgba.size());
    EXPECT_EQ(pixelAt(blitted, 32, 32), pixelAt(turned, 32, 32));
    EXPECT_NE(pixelAt(blitted, 32, 32), pixelAt(blitted, 1, 1)) << "the particle shows";
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            differing += pixelAt(blitted, x, y) != pixelAt(turned, x, y) ? 1 : 0;
        }
    }
    // At most one row or column along each edge.
    EXPECT_LE(differing, 4 * (static_cast<int>(c.size) + 1));
}

constexpr engine::BlendFunc kAlpha{0x302, 0x303};
constexpr engine::BlendFunc kAdd{0x302, 1};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ParticleBlits,
    ::testing::Values(ParticleCase{"white", 20.f, {1.f, 1.f, 1.f, 1.f}, kAlpha},
                      ParticleCase{"tinted and faded", 20.f, {1.f, 0.5f, 0.25f, 0.5f}, kAlpha},
                      ParticleCase{"added", 20.f, {0.25f, 0.5f, 1.f, 0.75f}, kAdd},
                      ParticleCase{"an odd size", 33.f, {1.f, 0.f, 0.f, 1.f}, kAlpha}),
    [](const ::testing::TestParamInfo<ParticleCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

struct CoverCase {
    const char* name;
    std::function<void(engine::Sprite& blue, engine::Scene& scene, RenderFixture& f)> change;
    std::uint32_t corner; // pixel (1, 1)
    std::uint32_t centre; // pixel (32, 32)
};

class ClearUnderCover : public ::testing::TestWithParam<CoverCase> {};

// A white frame first, so a clear left out where it was needed leaves white behind.
TEST_P(ClearUnderCover, OnlyAWholeOpaqueCoverSkipsIt) {
    RenderFixture f({64.f, 64.f});
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* white =
        engine::Sprite::createWithTexture(f.solid("white", 64, 64, 0xffffffffu));
    white->setPosition(32.f, 32.f);
    scene->addChild(white);
    f.run(scene);
    f.render();
    white->removeFromParent();
    engine::Sprite* blue = engine::Sprite::createWithTexture(f.solid("blue", 32, 32, 0x0000ffffu));
    blue->setPosition(32.f, 32.f);
    blue->setScale(2.f);
    scene->addChild(blue);
    GetParam().change(*blue, *scene, f);
    const engine::Image frame = f.render();
    EXPECT_EQ(pixelAt(frame, 1, 1), GetParam().corner);
    EXPECT_EQ(pixelAt(frame, 32, 32), GetParam().centre);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClearUnderCover,
    ::testing::Values(
        CoverCase{"covering", [](engine::Sprite&, engine::Scene&, RenderFixture&) {}, 0x0000ffffu,
                  0x0000ffffu},
        CoverCase{"smaller",
                  [](engine::Sprite& b, engine::Scene&, RenderFixture&) { b.setScale(1.f); },
                  0x000000ffu, 0x0000ffffu},
        CoverCase{"faded",
                  [](engine::Sprite& b, engine::Scene&, RenderFixture&) { b.setOpacity(128); },
                  0x000080ffu, 0x000080ffu},
        CoverCase{"covering with a picture over it",
                  [](engine::Sprite&, engine::Scene& s, RenderFixture& f) {
                      engine::Sprite* red =
                          engine::Sprite::createWithTexture(f.solid("red", 8, 8, 0xff0000ffu));
                      red->setPosition(32.f, 32.f);
                      s.addChild(red);
                  },
                  0x0000ffffu, 0xff0000ffu}),
    [](const ::testing::TestParamInfo<CoverCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

} // namespace

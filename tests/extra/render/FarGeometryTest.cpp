/*
 * Draws scenes whose nodes are scaled or placed absurdly far out, or hold NaN or infinity, and
 * checks the software-rendered pixels and the largest single SDL allocation. Each table entry
 * fills an empty scene through its build function; the parameterised test then runs it, renders
 * one frame and reads the listed probes. A separate test drives the view clipper directly with
 * hand-made quads, checking how it sorts them and what it returns. Scene positions count y upwards
 * while probes count it downwards, so the expected rows are mirrored.
 */
#include "RenderFixture.h"
#include "SdlAllocations.h"

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ViewClip.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using salon::render_test::RenderFixture;

// Colours are packed as 0xRRGGBBAA, the order pixelAt returns. Opaque black is what a frame shows
// where no node was drawn.
constexpr std::uint32_t kBlack = 0x000000ffu;
constexpr std::uint32_t kRed = 0xff0000ffu;
constexpr std::uint32_t kWhite = 0xffffffffu;

// Packs four bytes of the row-major picture into one number, red highest. There is no bounds
// check, so probes must lie inside the frame.
std::uint32_t pixelAt(const engine::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return static_cast<std::uint32_t>(image.rgba[i]) << 24 |
           static_cast<std::uint32_t>(image.rgba[i + 1]) << 16 |
           static_cast<std::uint32_t>(image.rgba[i + 2]) << 8 | image.rgba[i + 3];
}

struct Probe {
    int x, y; // frame pixel, y down
    std::uint32_t rgba;
};

struct FarCase {
    // Becomes part of the generated test name, which googletest limits to letters, digits and
    // underscores.
    const char* name;
    std::function<void(engine::Scene&, RenderFixture&)> build;
    std::vector<Probe> probes;
    // Cases that leave this out get a 64 by 64 frame, whose middle is the (32, 32) used by the
    // helpers below.
    engine::Size frame{64, 64};
};

// Found by googletest through the parameter's namespace, so a failure prints the case's name and
// not its raw bytes.
void PrintTo(const FarCase& c, std::ostream* out) {
    *out << c.name;
}

// Unscaled, the square covers 28 to 36 on both axes. It is returned so that a case can distort it
// after it has joined the scene.
engine::Sprite* redSquare(engine::Scene& scene, RenderFixture& f) {
    engine::Sprite* s = engine::Sprite::createWithTexture(f.solid("red", 8, 8, kRed));
    s->setPosition(32, 32);
    scene.addChild(s);
    return s;
}

// The screen fit squeezes the running scene about its top or bottom edge; a hostile value
// from the host makes that factor huge, and negative with the banner at the bottom.
void fitScene(engine::Scene& scene, RenderFixture& f, engine::Vec2 anchor, float scaleY) {
    engine::Sprite* back = engine::Sprite::createWithTexture(f.solid("white", 64, 64, kWhite));
    back->setPosition(32, 32);
    scene.addChild(back);
    scene.setAnchorPoint(anchor);
    scene.setScaleY(scaleY);
}

class FarGeometry : public ::testing::TestWithParam<FarCase> {};

// Whatever the node tree holds, a frame is drawn from geometry near the target: no SDL
// buffer the size of a blown-up node, no crash on coordinates that are not numbers, and
// what lies inside the view still shows where it belongs.
TEST_P(FarGeometry, DrawsTheVisiblePartWithoutHugeBuffers) {
    // Checked first, because without a working count the size limit below would prove nothing.
    ASSERT_TRUE(salon::render_test::countingSdlAllocations());
    RenderFixture f(GetParam().frame);
    engine::Scene* scene = engine::Scene::create();
    GetParam().build(*scene, f);
    f.run(scene);
    f.frames(3);

    // Reset after the set-up and the three frames, so that only what this one render allocates is
    // measured.
    salon::render_test::resetLargestSdlAllocation();
    const engine::Image frame = f.render();
    // The limit is 16 MiB. The largest frame here, 768 by 1024 at four bytes a pixel, needs about
    // 3 MiB, while a buffer for a node millions of pixels wide would go far beyond it.
    EXPECT_LT(salon::render_test::largestSdlAllocation(), std::size_t(16) << 20);
    for (const Probe& p : GetParam().probes) {
        EXPECT_EQ(pixelAt(frame, p.x, p.y), p.rgba) << "at " << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarGeometry,
    ::testing::Values(
        FarCase{"flipped_sprite_stretched_a_million_times",
                [](engine::Scene& s, RenderFixture& f) { redSquare(s, f)->setScaleY(-1e6f); },
                {{32, 2, kRed}, {32, 61, kRed}, {20, 32, kBlack}}},
        FarCase{"turned_sprite_a_million_times_larger",
                [](engine::Scene& s, RenderFixture& f) {
                    engine::Sprite* r = redSquare(s, f);
                    r->setRotation(30);
                    r->setScale(1e6f);
                },
                {{1, 1, kRed}, {62, 62, kRed}}},
        FarCase{"colour_layer_a_billion_points_wide",
                [](engine::Scene& s, RenderFixture&) {
                    engine::LayerColor* band = engine::LayerColor::create({0, 255, 0, 255});
                    // The band runs from -1e9 to +1e9 across and from 20 to 30 up, which is rows
                    // 34 to 43 from the top: row 39 is green and row 20 stays black.
                    band->setContentSize({2e9f, 10});
                    band->setPosition(-1e9f, 20);
                    s.addChild(band);
                },
                {{5, 39, 0x00ff00ffu}, {60, 39, 0x00ff00ffu}, {5, 20, kBlack}}},
        FarCase{"screen_fit_far_past_the_top_edge",
                [](engine::Scene& s, RenderFixture& f) {
                    // About the top edge, y = 64, a negative factor mirrors the backdrop upwards:
                    // its bottom at 0 lands near 64 + 64 * 999.98 = 64063. Nothing is left inside
                    // the view.
                    fitScene(s, f, {0.5f, 1.f}, -999.98f);
                },
                {{32, 32, kBlack}}},
        FarCase{"screen_fit_far_past_the_bottom_edge",
                [](engine::Scene& s, RenderFixture& f) {
                    // About the bottom edge the backdrop grows upwards only, from 0 to over a
                    // billion, so it still fills the view.
                    fitScene(s, f, {0.5f, 0.f}, 21474836.f);
                },
                {{32, 32, kWhite}, {1, 62, kWhite}}},
        FarCase{"scale_that_is_not_a_number",
                [](engine::Scene& s, RenderFixture& f) {
                    // The broken square must vanish without taking its sibling along: the blue dot
                    // at height 10 still shows at row 64 - 10 = 54.
                    redSquare(s, f)->setScale(std::numeric_limits<float>::quiet_NaN());
                    engine::Sprite* dot =
                        engine::Sprite::createWithTexture(f.solid("blue", 4, 4, 0x0000ffffu));
                    dot->setPosition(10, 10);
                    s.addChild(dot);
                },
                {{10, 54, 0x0000ffffu}, {32, 32, kBlack}}},
        FarCase{"layer_at_an_infinite_position",
                [](engine::Scene& s, RenderFixture&) {
                    engine::LayerColor* layer = engine::LayerColor::create({255, 0, 0, 255});
                    layer->setPosition(std::numeric_limits<float>::infinity(), 0);
                    s.addChild(layer);
                },
                {{32, 32, kBlack}}},
        FarCase{"particles_a_hundred_million_points_across",
                [](engine::Scene& s, RenderFixture& f) {
                    engine::ParticleConfig c;
                    c.maxParticles = 4;
                    c.particleLifespan = 10.f;
                    c.startParticleSize = 1e8f;
                    c.startColor = {1.f, 1.f, 1.f, 1.f};
                    c.finishColor = {1.f, 1.f, 1.f, 1.f};
                    // The middle of this case's larger frame, so particles this size cover both
                    // the centre and the corner probe.
                    c.sourcePosition = {384.f, 512.f};
                    engine::ParticleSystem* p = engine::ParticleSystem::createWithConfig(c);
                    p->setEmissionRate(600.f);
                    p->setTexture(f.solid("white", 8, 8, kWhite));
                    s.addChild(p);
                },
                {{384, 512, kWhite}, {0, 0, kWhite}},
                {768, 1024}}),
    [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

// A white vertex whose texture coordinate varies only across, since the cut tested below is
// checked along x.
engine::DrawVertex corner(float x, float y, float u) {
    return {{x, y}, {255, 255, 255, 255}, {u, 0.f}};
}

// Cut to the view, a quad keeps its texture where it was: the view's left edge, halfway
// across a quad from -1e6 to +1e6, shows the middle of the picture.
TEST(ViewClip, CutsFarQuadsToTheViewAndInterpolatesAlongTheEdges) {
    const engine::ViewClip view({0, 0, 100, 50});
    const engine::DrawVertex far[4] = {corner(-1e6f, 0, 0.f), corner(1e6f, 0, 1.f),
                                       corner(1e6f, 50, 1.f), corner(-1e6f, 50, 0.f)};
    ASSERT_EQ(view.place(far), engine::ViewClip::Placement::Far);
    engine::DrawVertex out[engine::ViewClip::kMaxVertices];
    const int n = view.clip(far, out);
    // Cutting off the left and right ends of a rectangle leaves a rectangle, so four corners come
    // back.
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(out[i].position.x, 0.f);
        EXPECT_LE(out[i].position.x, 100.f);
        // The coordinate rises from 0 to 1 over two million units: 0.5 at x = 0 and 0.50005 at x =
        // 100. The tolerance is fifty times smaller than that step, so a corner given the other's
        // value would fail.
        EXPECT_NEAR(out[i].texCoord.x, 0.5f + out[i].position.x / 2e6f, 1e-6f);
    }

    const engine::DrawVertex near[4] = {corner(-20, -5, 0.f), corner(120, -5, 1.f),
                                        corner(120, 60, 1.f), corner(-20, 60, 0.f)};
    EXPECT_EQ(view.place(near), engine::ViewClip::Placement::Near);
    EXPECT_EQ(view.fit(near, out), 4);
    EXPECT_EQ(out[1].position.x, 120.f) << "SDL clips a quad near the view itself";

    // Wholly to the right of the view, so no vertices remain to draw.
    const engine::DrawVertex outside[4] = {corner(5e6f, 0, 0.f), corner(6e6f, 0, 1.f),
                                           corner(6e6f, 50, 1.f), corner(5e6f, 50, 0.f)};
    EXPECT_EQ(view.fit(outside, out), 0);
    engine::DrawVertex broken[4] = {corner(0, 0, 0.f), corner(10, 0, 1.f), corner(10, 10, 1.f),
                                    corner(0, 10, 0.f)};
    // One coordinate that is not a number is enough to make the whole quad unusable, and fit then
    // returns no vertices.
    broken[2].position.y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(view.place(broken), engine::ViewClip::Placement::Unusable);
    EXPECT_EQ(view.fit(broken, out), 0);
}

} // namespace

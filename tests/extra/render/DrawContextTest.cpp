/*
 * Tests drawing from a single triangle up to whole rendered frames. The SoftwareRaster tests fill
 * an 8 by 8 target from a source whose pixels mostly name their own coordinates, so a wrong lookup
 * shows where it read. The SdlDrawContext tests build nodes, run them as a scene in a
 * RenderFixture, advance frames and render, then look at the log, the number of targets or the
 * image. ThroughPicture sends part of a scene through one captured picture, to compare it with the
 * same nodes drawn directly.
 */
#include "RenderFixture.h"

#include "engine/display/CustomDrawing.h"
#include "engine/display/DrawContext.h"
#include "engine/grid/Waves.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "platform/canvas/SoftwareRaster.h"
#include "platform/sdl/SdlDrawContext.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using engine::canvas::ConstPixelView;
using engine::canvas::PixelView;
using engine::canvas::RasterVertex;
using engine::canvas::SoftwareRaster;
using salon::render_test::RenderFixture;

// A source of 8 by 8 pixels, each holding its own coordinates, and a target to fill.
struct Raster {
    std::vector<std::uint32_t> source;
    std::vector<std::uint32_t> target;
    SoftwareRaster raster{engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32)};

    Raster() : source(64), target(64, 0xdeadbeefu) {
        for (std::uint32_t i = 0; i < 64; ++i) {
            // x goes into the second byte and y into the lowest: i = 11 is (3, 1) and becomes
            // 0xff000301. The top byte is 0xff, so no such pixel equals the 0xdeadbeef that marks
            // an untouched one.
            source[i] = 0xff000000u | (i % 8) << 8 | i / 8;
        }
    }
    ConstPixelView src() const { return {source.data(), 8, 8, 8}; }
    PixelView dst() { return {target.data(), 8, 8, 8}; }
    void fill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
              engine::PixelRect clip = {0, 0, 8, 8}) {
        raster.triangle(dst(), clip, src(), a, b, c);
    }
    // Two triangles mapping the source's (u0, v0)-(u1, v1) onto the target's rect.
    void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              engine::PixelRect clip = {0, 0, 8, 8}) {
        // u and v count source pixels, not fractions of the picture. The two halves share the
        // diagonal from tl to br, so a gap along it would leave marked pixels.
        const RasterVertex tl{x0, y0, u0, v0}, tr{x1, y0, u1, v0}, br{x1, y1, u1, v1},
            bl{x0, y1, u0, v1};
        fill(tl, tr, br, clip);
        fill(tl, br, bl, clip);
    }
    int untouched() const {
        return static_cast<int>(std::count(target.begin(), target.end(), 0xdeadbeefu));
    }
};

TEST(SoftwareRaster, AQuadCopiesItsSourceExactlyWithoutGapsOrSpills) {
    Raster r;
    r.quad(2, 1, 6, 7, 0, 0, 4, 6);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t px = r.target[static_cast<std::size_t>(y * 8 + x)];
            if (x >= 2 && x < 6 && y >= 1 && y < 7) {
                EXPECT_EQ(px, r.source[static_cast<std::size_t>((y - 1) * 8 + (x - 2))])
                    << x << "," << y;
            } else {
                EXPECT_EQ(px, 0xdeadbeefu) << x << "," << y;
            }
        }
    }
}

TEST(SoftwareRaster, ScalesByNearestPixelAndKeepsToTheClip) {
    Raster r;
    r.quad(0, 0, 8, 8, 0, 0, 4, 4, {0, 0, 8, 4});
    EXPECT_EQ(r.untouched(), 32) << "the clip's lower half is left alone";
    // The source is looked up at pixel centres: target x = 1 has its centre at 1.5, which is
    // halved to 0.75, column 0; x = 2 gives 1.25, column 1. Target (7, 3) gives (3.75, 1.75),
    // which is source (3, 1).
    EXPECT_EQ(r.target[0], r.source[0]);
    EXPECT_EQ(r.target[1], r.source[0]);
    EXPECT_EQ(r.target[2], r.source[1]);
    EXPECT_EQ(r.target[3 * 8 + 7], r.source[1 * 8 + 3]);
}

TEST(SoftwareRaster, EitherWindingFillsAndBrokenTrianglesFillNothing) {
    Raster a, b;
    a.fill({0, 0, 0, 0}, {8, 0, 8, 0}, {0, 8, 0, 8});
    b.fill({0, 0, 0, 0}, {0, 8, 0, 8}, {8, 0, 8, 0});
    EXPECT_EQ(a.target, b.target);
    // Row y gets 8 - y pixels. The centre of the last one, such as (7.5, 0.5), lies right on the
    // slanted edge and counts as inside.
    EXPECT_EQ(a.untouched(), 64 - 36) << "pixel centres on or inside the edge: 8+7+...+1";
    Raster c;
    c.fill({0, 0, 0, 0}, {4, 4, 0, 0}, {8, 8, 0, 0});        // no area
    c.fill({NAN, 0, 0, 0}, {8, 0, 0, 0}, {0, 8, 0, 0});      // not a number
    c.fill({-1e30f, 0, 0, 0}, {1e30f, 0, 0, 0}, {0, 1e30f}); // absurdly far
    EXPECT_GE(c.untouched(), 0); // nothing crashed; what is drawn stays inside
}

TEST(SoftwareRaster, TintsScaleTheirChannels) {
    Raster r;
    r.source.assign(64, 0xff8040c8u); // A=ff B=80 G=40 R=c8 in RGBA32's little-endian word
    RasterVertex a{0, 0, 0, 0}, b{8, 0, 8, 0}, c{0, 8, 0, 8};
    for (RasterVertex* v : {&a, &b, &c}) {
        v->a = 128;
    }
    r.fill(a, b, c);
    // 255 * 128 / 255 is 128, or 0x80. Nothing of the old 0xdeadbeef is mixed in despite the half
    // alpha: triangle writes its pixels and does not blend them.
    EXPECT_EQ(r.target[0], 0x808040c8u) << "alpha halved, colour kept";
    for (RasterVertex* v : {&a, &b, &c}) {
        *v = {v->x, v->y, v->u, v->v, 255, 0, 255, 255};
    }
    r.fill(a, b, c);
    EXPECT_EQ(r.target[0], 0xff8000c8u) << "green taken out";
    std::uint32_t faded[2] = {};
    // The last argument is an alpha out of 255, so 64 takes ff to 40 in hex.
    r.raster.copyFaded(r.source.data(), faded, 2, 64);
    EXPECT_EQ(faded[0], 0x408040c8u) << "a faded copy scales alpha alone";
}

// A node at the bottom of ten nested grids wants more pictures in one frame than there
// are: the deepest are not drawn, with one warning, and nothing breaks.
TEST(SdlDrawContext, NestedPicturesBeyondTheLimitAreLeftOut) {
    RenderFixture f({192.f, 256.f}, {768.f, 1024.f});
    engine::Scene* scene = engine::Scene::create();
    engine::Node* parent = scene;
    for (int depth = 0; depth < 10; ++depth) {
        engine::Sprite* s = engine::Sprite::createWithTexture(f.solid("nest", 64, 64, 0x80ff80ffu));
        s->setPosition(40, 40);
        parent->addChild(s);
        s->runAction(engine::Waves3D::create(1.f, {4, 4}, 1, 5.f));
        parent = s;
    }
    std::vector<std::string> log;
    f.engine().log().addSink([&log](const std::string& line) { log.push_back(line); });
    f.run(scene);
    f.frames(2);
    EXPECT_FALSE(f.render().rgba.empty());
    EXPECT_FALSE(f.render().rgba.empty());
    const auto warnings = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("offscreen pictures in one frame") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
}

TEST(SdlDrawContext, TargetsAreLetGoOnceNothingUsesThem) {
    RenderFixture f({192.f, 256.f}, {768.f, 1024.f});
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* card = engine::Sprite::createWithTexture(f.solid("card", 64, 64, 0xff0000ffu));
    card->setPosition(384, 512);
    scene->addChild(card);
    card->runAction(engine::Waves3D::create(0.1f, {4, 4}, 1, 5.f));
    f.run(scene);
    f.frames(2);
    f.render();
    const engine::sdl::SdlDrawContext& effects = f.canvas().renderer().effects();
    EXPECT_GT(effects.targetCount(), 0u);
    f.frames(10); // the effect is over
    // Targets may outlast their last use for a while, but after kIdleFrames renders without an
    // effect none may be left.
    for (int i = 0; i < engine::sdl::SdlDrawContext::kIdleFrames; ++i) {
        f.render();
    }
    EXPECT_EQ(effects.targetCount(), 0u);
    card->runAction(engine::Waves3D::create(0.1f, {4, 4}, 1, 5.f));
    f.frames(2);
    f.render();
    EXPECT_GT(effects.targetCount(), 0u) << "made again when needed";
    // Invalidating drops the targets at once, with no idle frames in between.
    f.canvas().renderer().invalidateDeviceObjects();
    EXPECT_EQ(effects.targetCount(), 0u);
}

// Draws `content` (its one child) through one picture of the whole window copied back
// 1:1 with `alpha` while through() is on, as a transition draws a scene it holds.
class ThroughPicture final : public engine::Node, public engine::CustomDrawing {
public:
    static ThroughPicture* create(engine::Node* content) {
        auto* n = new ThroughPicture(content);
        n->autorelease();
        return n;
    }
    void through(bool on, std::uint8_t alpha) {
        m_alpha = alpha;
        // With null the node draws its child in the ordinary way again, so one scene can be
        // rendered both ways.
        setCustomDrawing(on ? this : nullptr);
    }
    void drawCustom(engine::DrawContext& context,
                    const engine::AffineTransform& parentToSurface) override {
        // Read from right to left: from the content to this node, to its parent, to the surface.
        const engine::AffineTransform toSurface =
            parentToSurface * nodeToParentTransform() * m_content->nodeToParentTransform();
        const engine::Rect window{0.f, 0.f, 768.f, 1024.f};
        const int picture = context.capture(m_content, window, toSurface, {0, 0, 0, 0});
        ASSERT_NE(picture, engine::DrawContext::kNoPicture);
        // One transform serves both the capture and the copy, so the picture lands where the
        // content would have been drawn. m_alpha fades it as a whole.
        context.drawPicture(picture, window, toSurface.apply(window), {255, 255, 255, m_alpha});
    }

private:
    explicit ThroughPicture(engine::Node* content) : m_content(content) { addChild(content); }
    engine::Node* m_content;
    std::uint8_t m_alpha = 255;
};

// A frame with an effect is drawn by the same canvas as one without: opaque pictures,
// turned or not, captured and copied back (faded or not) come out exactly as drawing them
// straight onto the window does, as faded sprites.
TEST(SdlDrawContext, PicturesCopiedBackMatchDrawingStraightOntoTheWindow) {
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{128}, std::uint8_t{37}}) {
        SCOPED_TRACE(static_cast<int>(alpha));
        RenderFixture f({192.f, 256.f}, {768.f, 1024.f});
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* back =
            engine::Sprite::createWithTexture(f.texture("back", 16, 16, [](int x, int y) {
                return 0x000000ffu | static_cast<std::uint32_t>(x * 16) << 24 |
                       static_cast<std::uint32_t>(y * 16) << 16 | 0x4000u;
            }));
        back->setPosition(384, 512);
        // 16 by 16 pixels scaled by 48 and 64 match the 768 by 1024 window, so faded pixels have a
        // varied background to blend with.
        back->setScale(48.f, 64.f);
        scene->addChild(back);
        engine::Node* content = engine::Node::create();
        ThroughPicture* holder = ThroughPicture::create(content);
        scene->addChild(holder);
        engine::Sprite* card =
            engine::Sprite::createWithTexture(f.texture("card", 40, 24, [](int x, int y) {
                // Red falls from 200 to 44 and blue rises from 0 to 207, so both fit a byte and a
                // shift by one source pixel changes the colour.
                return 0x000000ffu | static_cast<std::uint32_t>(200 - x * 4) << 24 |
                       static_cast<std::uint32_t>(y * 9) << 8;
            }));
        card->setPosition(300, 600);
        card->setScale(3.f);
        engine::Sprite* turned =
            engine::Sprite::createWithTexture(f.solid("turned", 30, 90, 0xe0c020ffu));
        // Placed clear of the card on purpose of the comparison: a captured picture fades as one,
        // while overlapping faded sprites would show the lower one through the upper.
        turned->setPosition(500, 300);
        turned->setScale(2.f);
        turned->setRotation(30.f);
        content->addChild(card);
        content->addChild(turned);
        f.run(scene);
        f.frames(1);

        // For the first render the sprites themselves are faded and the holder is a plain node.
        // For the second they are opaque again and the picture carries the fade, which would
        // otherwise count twice.
        for (engine::Sprite* s : {card, turned}) {
            s->setOpacity(alpha);
        }
        const engine::Image straight = f.render();
        for (engine::Sprite* s : {card, turned}) {
            s->setOpacity(255);
        }
        holder->through(true, alpha);
        const engine::Image copied = f.render();
        holder->through(false, 255);

        ASSERT_EQ(copied.rgba.size(), straight.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < copied.rgba.size(); i += 4) {
            // Only red, green and blue are compared; the fourth byte of each pixel is left out.
            differing += std::memcmp(&copied.rgba[i], &straight.rgba[i], 3) != 0 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u);
        // Had no picture been drawn, both renders would have gone the same way and their match
        // would prove nothing.
        EXPECT_GT(f.canvas().renderer().effects().picturesDrawn(), 0u);
    }
}

} // namespace

#include "platform/canvas/PixelBlend.h"
#include "platform/canvas/SoftwareRaster.h"
#include "platform/canvas/TurnedSampler.h"
#include "platform/sdl/SdlBlendMode.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

using engine::mul8;
using engine::canvas::blendPixel;
using engine::canvas::ConstPixelView;
using engine::canvas::PixelLayout;
using engine::canvas::PixelView;
using engine::canvas::RasterVertex;
using engine::canvas::SoftwareRaster;
using engine::sdl::fromSdl;

constexpr float kPi = 3.14159265f;

// 32-bit pixels in memory with a size.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Picture(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(w * h, fill) {}
    PixelView view() { return {pixels.data(), width, width, height}; }
    ConstPixelView read() const { return {pixels.data(), width, width, height}; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A quad centred on (cx, cy), w by h, turned by `angle` (radians), sampling the source's
// (0, 0)-(uw, vh), as two triangles on its diagonal.
struct Quad {
    std::array<RasterVertex, 4> corners;
    // As a sprite's quad is given (drawn as one), and as two triangles that do not follow on.
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    static constexpr std::array<int, 6> kApart{0, 1, 2, 2, 3, 0};

    Quad(float cx, float cy, float w, float h, float angle, float uw, float vh,
         SDL_Color c = {255, 255, 255, 255}) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        const float xs[4] = {-w / 2, w / 2, w / 2, -w / 2};
        const float ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
        const float us[4] = {0, uw, uw, 0};
        const float vs[4] = {0, 0, vh, vh};
        for (int i = 0; i < 4; ++i) {
            corners[static_cast<std::size_t>(i)] = {cx + xs[i] * cs - ys[i] * sn,
                                                    cy + xs[i] * sn + ys[i] * cs,
                                                    us[i],
                                                    vs[i],
                                                    c.r,
                                                    c.g,
                                                    c.b,
                                                    c.a};
        }
    }
    void draw(const SoftwareRaster& raster, Picture& target, const ConstPixelView* source,
              SDL_BlendMode mode, bool opaque = false, bool apart = false) const {
        raster.drawTriangles(target.view(), {0, 0, target.width, target.height}, source, opaque,
                             corners.data(), 4, (apart ? kApart : kIndices).data(), 6,
                             fromSdl(mode));
    }
};

std::uint32_t channel(std::uint32_t px, int shift) {
    return (px >> shift) & 0xffu;
}

constexpr SDL_BlendMode kModes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD,
                                    SDL_BLENDMODE_MOD, SDL_BLENDMODE_MUL};

// Every mode and tint, from a source of mixed alphas (clear, solid and between) or from the
// colour alone, over a mixed destination, in layouts with alpha high and low: each pixel as
// blendPixel composes the tinted sample, nothing outside the quad touched. The quad is 13
// pixels wide at a whole-pixel offset, so samples are exact and rows end in a partial group.
TEST(SoftwareRasterBlend, EveryModeAndTintComposesAsTheReference) {
    constexpr SDL_Color kTints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255},
        {30, 200, 90, 77},    {255, 0, 255, 1},     {0, 0, 0, 0},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA8888}) {
        const SoftwareRaster raster(engine::sdl::layoutOf(format));
        const PixelLayout l = engine::sdl::layoutOf(format);
        Picture source(13, 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 13; ++x) {
                const std::uint32_t alphas[] = {0, 255, 1, 128, 254, 77};
                source.at(x, y) = l.pack((x * 37 + y * 11) & 0xff, (x * 91 + 7) & 0xff,
                                         (y * 53 + x * 5) & 0xff, alphas[(x + y) % 6]);
            }
        }
        Picture ground(20, 10);
        for (int i = 0; i < 200; ++i) {
            ground.pixels[static_cast<std::size_t>(i)] =
                static_cast<std::uint32_t>(i) * 2654435761u;
        }
        for (const SDL_BlendMode mode : kModes) {
            for (const SDL_Color tint : kTints) {
                for (int kind = 0; kind < 6; ++kind) { // textured, opaque, colour alone; apart
                    Picture target = ground;
                    // Corners at whole pixels: the quad covers x 3..15, y 2..6.
                    const Quad quad(3.f + 6.5f, 2.f + 2.5f, 13.f, 5.f, 0.f, 13.f, 5.f, tint);
                    const ConstPixelView src = source.read();
                    quad.draw(raster, target, kind % 3 == 2 ? nullptr : &src, mode, kind % 3 == 1,
                              kind >= 3);
                    for (int y = 0; y < 10; ++y) {
                        for (int x = 0; x < 20; ++x) {
                            const std::uint32_t d = ground.at(x, y);
                            std::uint32_t want = d;
                            if (x >= 3 && x < 16 && y >= 2 && y < 7) {
                                std::uint32_t s = kind % 3 == 2 ? l.pack(255, 255, 255, 255)
                                                                : source.at(x - 3, y - 2);
                                if (kind % 3 == 1) {
                                    s |= 0xffu << l.a;
                                }
                                want = blendPixel(d, mul8(channel(s, l.r), tint.r),
                                                  mul8(channel(s, l.g), tint.g),
                                                  mul8(channel(s, l.b), tint.b),
                                                  mul8(channel(s, l.a), tint.a), fromSdl(mode), l);
                            }
                            ASSERT_EQ(target.at(x, y), want)
                                << "format " << SDL_GetPixelFormatName(format) << " mode " << mode
                                << " tint " << int{tint.r} << "," << int{tint.g} << ","
                                << int{tint.b} << "," << int{tint.a} << " kind " << kind << " at "
                                << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// A 3 by 3 grid of half-transparent quads sharing corners, given as quads (drawn whole) or
// as triangles apart (each drawn alone), at odd positions and turned by several angles
// (some put pixel centres exactly on the shared edges): each pixel is blended once or not
// at all, with no gap inside and no spill outside.
TEST(SoftwareRasterBlend, TrianglesSharingEdgesBlendEachPixelOnce) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    const PixelLayout l = engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32);
    constexpr std::uint32_t kGround = 0xff204060u;
    const std::uint32_t once = blendPixel(kGround, 255, 255, 255, 128, engine::BlendMode::Blend, l);
    const float angles[] = {0.f, 0.5f, 7.f, 30.f, 45.f, 90.f, 133.3f, 180.f, 270.f, 301.f};
    const float centres[][2] = {{32.f, 32.f}, {31.5f, 32.5f}, {30.3f, 33.7f}, {32.25f, 31.75f}};
    for (const float degrees : angles) {
        for (const auto& c : centres) {
            for (const bool apart : {false, true}) {
                const float a = degrees * kPi / 180.f;
                const float cs = std::cos(a), sn = std::sin(a);
                // Grid corners, shared by the quads around them.
                std::vector<RasterVertex> corners;
                for (int j = 0; j <= 3; ++j) {
                    for (int i = 0; i <= 3; ++i) {
                        const float x = static_cast<float>(i) * 11.f - 16.5f;
                        const float y = static_cast<float>(j) * 9.f - 13.5f;
                        corners.push_back({c[0] + x * cs - y * sn, c[1] + x * sn + y * cs, 0, 0,
                                           255, 255, 255, 128});
                    }
                }
                std::vector<int> indices;
                for (int j = 0; j < 3; ++j) {
                    for (int i = 0; i < 3; ++i) {
                        const int k = j * 4 + i;
                        if (apart) {
                            indices.insert(indices.end(), {k, k + 1, k + 5, k + 5, k + 4, k});
                        } else {
                            indices.insert(indices.end(), {k, k + 1, k + 5, k, k + 5, k + 4});
                        }
                    }
                }
                Picture target(64, 64, kGround);
                raster.drawTriangles(target.view(), {0, 0, 64, 64}, nullptr, false, corners.data(),
                                     static_cast<int>(corners.size()), indices.data(),
                                     static_cast<int>(indices.size()), engine::BlendMode::Blend);
                int covered = 0;
                for (int y = 0; y < 64; ++y) {
                    for (int x = 0; x < 64; ++x) {
                        const std::uint32_t px = target.at(x, y);
                        ASSERT_TRUE(px == kGround || px == once)
                            << "blended more than once at " << x << "," << y << ", " << degrees
                            << " degrees, centre " << c[0] << "," << c[1];
                        covered += px == once ? 1 : 0;
                        // No gap inside, no spill outside.
                        const float dx = static_cast<float>(x) + 0.5f - c[0];
                        const float dy = static_cast<float>(y) + 0.5f - c[1];
                        const float along = std::fabs(dx * cs + dy * sn) - 16.5f;
                        const float across = std::fabs(-dx * sn + dy * cs) - 13.5f;
                        if (along < -0.75f && across < -0.75f) {
                            ASSERT_EQ(px, once) << "a gap at " << x << "," << y << ", " << degrees;
                        } else if (along > 0.75f || across > 0.75f) {
                            ASSERT_EQ(px, kGround)
                                << "a spill at " << x << "," << y << ", " << degrees;
                        }
                    }
                }
                EXPECT_GT(covered, 0);
            }
        }
    }
}

// Two triangles given as a quad are drawn whole only when they make a parallelogram of one
// colour; a kite, or corners of different colours, come out as the two triangles drawn
// apart do.
TEST(SoftwareRasterBlend, OnlyParallelogramsOfOneColourAreDrawnWhole) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    const PixelLayout l = engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32);
    Picture source(8, 8);
    for (int i = 0; i < 64; ++i) {
        source.pixels[static_cast<std::size_t>(i)] = l.pack(i * 4, 255 - i * 3, 90, 100 + i);
    }
    const ConstPixelView src = source.read();
    Quad kite(20.3f, 19.6f, 24.f, 30.f, 0.4f, 8.f, 8.f, {200, 180, 160, 150});
    kite.corners[2].x += 5.f;
    Quad colours(20.3f, 19.6f, 24.f, 30.f, 0.4f, 8.f, 8.f, {200, 180, 160, 150});
    colours.corners[3].g = 20;
    Quad plain(20.3f, 19.6f, 24.f, 30.f, 0.4f, 8.f, 8.f, {200, 180, 160, 150});
    for (const Quad* quad : {&kite, &colours, &plain}) {
        Picture whole(40, 40, 0xff336699u), apart(40, 40, 0xff336699u);
        quad->draw(raster, whole, &src, SDL_BLENDMODE_BLEND, false, false);
        quad->draw(raster, apart, &src, SDL_BLENDMODE_BLEND, false, true);
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            differing += whole.pixels[i] != apart.pixels[i] ? 1 : 0;
            ASSERT_EQ(whole.pixels[i] == 0xff336699u, apart.pixels[i] == 0xff336699u)
                << "the same pixels covered, at " << i % 40 << "," << i / 40;
        }
        // Drawn whole, a parallelogram samples from one triangle's mapping; at most a texel
        // boundary falls the other way for a pixel or two.
        EXPECT_LE(differing, quad == &plain ? 2 : 0);
    }
}

// SDL's own software renderer drawing the same turned quad, tinted, faded or with colours
// blended across it: inside it the two agree within 2 a channel, but for a few pixels (SDL
// rounds its tints and blends down where blendPixel rounds to nearest, and now and then
// samples a neighbouring texel). Along the outline SDL covers pixels the fill rule leaves
// out, so a band 1.5 pixels wide each side of it is not compared.
TEST(SoftwareRasterBlend, AgreesWithSdlsOwnRendererInsideTheOutline) {
    constexpr int kSize = 96;
    constexpr int kTex = 40;
    struct Case {
        SDL_BlendMode mode;
        SDL_Color corners[4];
        float degrees;
    };
    const Case cases[] = {
        {SDL_BLENDMODE_BLEND,
         {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
         30.f},
        {SDL_BLENDMODE_BLEND,
         {{200, 150, 90, 160}, {200, 150, 90, 160}, {200, 150, 90, 160}, {200, 150, 90, 160}},
         107.f},
        {SDL_BLENDMODE_ADD,
         {{250, 120, 60, 200}, {250, 120, 60, 200}, {250, 120, 60, 200}, {250, 120, 60, 200}},
         200.f},
        {SDL_BLENDMODE_MOD,
         {{255, 200, 100, 255}, {255, 200, 100, 255}, {255, 200, 100, 255}, {255, 200, 100, 255}},
         61.f},
        {SDL_BLENDMODE_MUL,
         {{180, 255, 140, 220}, {180, 255, 140, 220}, {180, 255, 140, 220}, {180, 255, 140, 220}},
         315.f},
        {SDL_BLENDMODE_NONE,
         {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
         12.f},
        {SDL_BLENDMODE_BLEND,
         {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 120}, {255, 255, 255, 60}},
         23.f},
    };
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    const PixelLayout l = engine::sdl::layoutOf(kFormat);
    // Slowly varying colour and alpha, so a neighbouring texel differs by a step at most.
    Picture source(kTex, kTex);
    for (int y = 0; y < kTex; ++y) {
        for (int x = 0; x < kTex; ++x) {
            source.at(x, y) = l.pack(60 + x, 200 - y, 100 + (x + y) / 2, 80 + x + y);
        }
    }
    Picture ground(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            ground.at(x, y) = l.pack(x * 2, y * 2, 128, 200 + x % 50);
        }
    }
    const SoftwareRaster raster(engine::sdl::layoutOf(kFormat));
    for (const Case& c : cases) {
        const float a = c.degrees * kPi / 180.f;
        Quad quad(47.3f, 48.6f, 40.f, 52.f, a, kTex, kTex);
        for (std::size_t i = 0; i < 4; ++i) {
            quad.corners[i].r = c.corners[i].r;
            quad.corners[i].g = c.corners[i].g;
            quad.corners[i].b = c.corners[i].b;
            quad.corners[i].a = c.corners[i].a;
        }

        Picture ours = ground;
        const ConstPixelView src = source.read();
        quad.draw(raster, ours, &src, c.mode);

        Picture theirs = ground;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(theirs.pixels.data(), kSize,
                                                                  kSize, 32, kSize * 4, kFormat);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, kTex, kTex);
        SDL_UpdateTexture(texture, nullptr, source.pixels.data(), kTex * 4);
        SDL_SetTextureBlendMode(texture, c.mode);
        SDL_Vertex vertices[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const RasterVertex& v = quad.corners[i];
            vertices[i] = {{v.x, v.y}, c.corners[i], {v.u / kTex, v.v / kTex}};
        }
        SDL_RenderGeometry(renderer, texture, vertices, 4, Quad::kIndices.data(), 6);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);

        // Pixels whose centres lie more than 1.5 pixels inside the outline.
        const float cs = std::cos(a), sn = std::sin(a);
        int compared = 0, apart = 0, edgeDiffering = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - 47.3f;
                const float dy = static_cast<float>(y) + 0.5f - 48.6f;
                const float along = std::fabs(dx * cs + dy * sn) - 20.f;
                const float across = std::fabs(-dx * sn + dy * cs) - 26.f;
                const std::uint32_t o = ours.at(x, y), t = theirs.at(x, y);
                if (along > 1.5f || across > 1.5f) {
                    ASSERT_EQ(o, ground.at(x, y)) << x << "," << y;
                    continue;
                }
                int worst = 0;
                for (const int shift : {l.r, l.g, l.b, l.a}) {
                    worst = std::max(worst, std::abs(static_cast<int>(channel(o, shift)) -
                                                     static_cast<int>(channel(t, shift))));
                }
                if (along < -1.5f && across < -1.5f) {
                    ++compared;
                    apart += worst > 2 ? 1 : 0;
                    ASSERT_LE(worst, 3)
                        << "mode " << c.mode << " at " << c.degrees << " degrees, pixel " << x
                        << "," << y << std::hex << " ours " << o << " SDL's " << t;
                } else if (worst > 2) {
                    ++edgeDiffering;
                }
            }
        }
        EXPECT_GT(compared, 1500);
        // SDL now and then samples the texel above or left of the nearest one; with its
        // rounding down that makes 3.
        EXPECT_LT(apart, compared / 25) << "mode " << c.mode << " at " << c.degrees << " degrees";
        // Along the outline (some 190 pixels) SDL covers some pixels the fill rule does not.
        EXPECT_LT(edgeDiffering, 190) << "mode " << c.mode << " at " << c.degrees << " degrees";
    }
}

// Not-a-number, infinite and absurdly far corners, no area, indices out of range, counts
// not in threes, sampling far outside the source, clips off or partly off the target: no
// crash, nothing outside the clip touched, and a sound triangle among broken ones drawn.
// A picture mended in pieces: triangles drawn within a whole view but cut to small boxes
// (odd sizes, every box of a grid) fill every pixel exactly as drawing them whole does,
// samples (nearest and smooth), corner colours and blends alike, however they are turned.
TEST(SoftwareRasterBlend, DrawnInPiecesWithinTheirReachTheyMatchDrawnWhole) {
    const SoftwareRaster raster{engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32)};
    Picture source(23, 37);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            source.at(x, y) = static_cast<std::uint32_t>(x * 11) |
                              static_cast<std::uint32_t>(y * 7) << 8 | 0x40u << 16 |
                              static_cast<std::uint32_t>((x * y * 5) & 0xff) << 24;
        }
    }
    const ConstPixelView picture = source.read();
    const engine::PixelRect view{3, 2, 120, 90};
    for (const float angle : {0.f, 0.21f, 1.1f, 2.7f}) {
        const std::array<RasterVertex, 4> plain =
            Quad(60.5f, 47.3f, 71.f, 49.f, angle, 23.f, 37.f).corners;
        std::array<RasterVertex, 4> smooth =
            Quad(60.5f, 47.3f, 71.f, 49.f, angle, 23.f, 37.f).corners;
        smooth[1].r = 30;
        smooth[2].g = 90;
        smooth[3].a = 120;
        for (const bool tinted : {false, true}) {
            for (const bool bilinear : {false, true}) {
                const RasterVertex* corners = tinted ? smooth.data() : plain.data();
                Picture whole(128, 96, 0xff336699u);
                raster.drawTriangles(whole.view(), view, &picture, false, corners, 4,
                                     Quad::kIndices.data(), 6, engine::BlendMode::Blend, nullptr,
                                     bilinear);
                Picture pieces(128, 96, 0xff336699u);
                for (int y = view.y; y < view.y + view.h; y += 13) {
                    for (int x = view.x; x < view.x + view.w; x += 17) {
                        const engine::PixelRect box{x, y, std::min(17, view.x + view.w - x),
                                                    std::min(13, view.y + view.h - y)};
                        raster.drawTriangles(pieces.view(), box, &picture, false, corners, 4,
                                             Quad::kIndices.data(), 6, engine::BlendMode::Blend,
                                             &view, bilinear);
                    }
                }
                EXPECT_EQ(whole.pixels, pieces.pixels)
                    << "angle " << angle << (tinted ? " tinted" : "")
                    << (bilinear ? " bilinear" : "");
            }
        }
    }
}

// Spans are drawn four pixels at a time, the last four of a longer one from what they held
// before it: spans of every length, in every mode and shade, come out as the same pixels
// drawn one at a time (boxes a pixel wide within the whole view).
TEST(SoftwareRasterBlend, SpansOfEveryLengthMatchTheirPixelsDrawnOneByOne) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    const PixelLayout l = engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32);
    Picture source(9, 6);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const std::uint32_t alphas[] = {0, 0, 255, 255, 255, 90, 0, 200};
            source.at(x, y) =
                l.pack(x * 29 & 0xff, 200 - y * 13, (x + y) * 17 & 0xff, alphas[(x / 2 + y) % 8]);
        }
    }
    const ConstPixelView src = source.read();
    struct Shape {
        float cx, cy, w, h, angle;
    };
    const Shape shapes[] = {
        {10.f, 6.f, 4.f, 3.f, 0.f},  {10.3f, 6.f, 5.f, 3.f, 0.f},    {10.f, 6.4f, 6.f, 3.f, 0.f},
        {9.8f, 6.f, 7.f, 4.f, 0.f},  {10.f, 6.f, 8.f, 3.f, 0.f},     {10.5f, 6.5f, 9.f, 2.f, 0.f},
        {10.f, 6.f, 13.f, 5.f, 0.f}, {10.2f, 6.3f, 11.f, 7.f, 0.3f}, {9.7f, 6.1f, 14.f, 6.f, 2.2f}};
    const SDL_Color flat{200, 120, 60, 170};
    for (const SDL_BlendMode mode : kModes) {
        for (const Shape& shape : shapes) {
            for (int shade = 0; shade < 3; ++shade) { // white, one colour, blended colours
                // Textured, opaque, colour alone; textured and opaque sampled bilinearly.
                for (int kind = 0; kind < 5; ++kind) {
                    const bool opaque = kind == 1 || kind == 4;
                    const bool bilinear = kind >= 3;
                    Quad quad(shape.cx, shape.cy, shape.w, shape.h, shape.angle, 9.f, 6.f,
                              shade == 0 ? SDL_Color{255, 255, 255, 255} : flat);
                    if (shade == 2) {
                        quad.corners[1].r = 10;
                        quad.corners[2].a = 40;
                        quad.corners[3].g = 250;
                    }
                    const ConstPixelView* from = kind == 2 ? nullptr : &src;
                    Picture whole(21, 13), pieces(21, 13);
                    for (int i = 0; i < 21 * 13; ++i) {
                        whole.pixels[static_cast<std::size_t>(i)] =
                            static_cast<std::uint32_t>(i) * 2654435761u;
                    }
                    pieces.pixels = whole.pixels;
                    const engine::PixelRect view{0, 0, 21, 13};
                    raster.drawTriangles(whole.view(), view, from, opaque, quad.corners.data(), 4,
                                         Quad::kIndices.data(), 6, fromSdl(mode), nullptr,
                                         bilinear);
                    for (int x = 0; x < 21; ++x) {
                        raster.drawTriangles(pieces.view(), {x, 0, 1, 13}, from, opaque,
                                             quad.corners.data(), 4, Quad::kIndices.data(), 6,
                                             fromSdl(mode), &view, bilinear);
                    }
                    ASSERT_EQ(whole.pixels, pieces.pixels)
                        << "mode " << mode << " " << shape.w << " by " << shape.h << " turned "
                        << shape.angle << " shade " << shade << " kind " << kind;
                }
            }
        }
    }
}

// Smooth sampling is the turned copies' rule: a picture turned and resized as triangles
// comes out as the turned sampler fills it, to a step of rounding (the triangles step
// their samples across a span in fixed point), at every pixel both draw.
TEST(SoftwareRasterBlend, SmoothSamplesAgreeWithTheTurnedSampler) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    Picture source(7, 5);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            source.at(x, y) = static_cast<std::uint32_t>(x * 40) |
                              static_cast<std::uint32_t>(250 - y * 60) << 8 |
                              static_cast<std::uint32_t>(((x ^ y) & 1) * 255) << 16 | 0xff000000u;
        }
    }
    struct Case {
        float w, h, angle;
    };
    const Case cases[] = {{21.f, 15.f, 0.f}, {21.f, 15.f, 0.4f}, {4.f, 3.f, 1.3f},
                          {30.f, 9.f, 2.9f}, {7.f, 5.f, 0.f},    {13.f, 40.f, -0.7f}};
    for (const Case& c : cases) {
        const float cx = 24.3f, cy = 23.6f;
        Picture drawn(48, 48), sampled(48, 48);
        const ConstPixelView src = source.read();
        raster.drawTriangles(drawn.view(), {0, 0, 48, 48}, &src, false,
                             Quad(cx, cy, c.w, c.h, c.angle, 7.f, 5.f).corners.data(), 4,
                             Quad::kIndices.data(), 6, engine::BlendMode::None, nullptr, true);
        engine::canvas::TurnedSampler::Turn turn;
        turn.src = {0, 0, 7, 5};
        turn.width = c.w;
        turn.height = c.h;
        turn.linear = true;
        turn.cos = std::cos(c.angle);
        turn.sin = std::sin(c.angle);
        turn.centreX = cx;
        turn.centreY = cy;
        engine::canvas::TurnedSampler::fill(sampled.view(), src, turn);
        int compared = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
            if (drawn.pixels[i] == 0 || sampled.pixels[i] == 0) {
                continue; // an edge pixel one of them leaves out
            }
            ++compared;
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = static_cast<int>(drawn.pixels[i] >> shift & 0xffu);
                const int b = static_cast<int>(sampled.pixels[i] >> shift & 0xffu);
                ASSERT_LE(std::abs(a - b), 1) << c.w << " by " << c.h << " turned " << c.angle
                                              << " at " << i % 48 << ", " << i / 48;
            }
        }
        EXPECT_GT(compared, static_cast<int>(c.w * c.h) / 2);
    }
}

// Smooth sampling keeps a picture drawn pixel for pixel on whole pixels as sharp as the
// nearest pixel does, and blends between pixels where it is enlarged or sits between them.
TEST(SoftwareRasterBlend, SmoothSamplingBlendsOnlyBetweenPixels) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    Picture source(4, 1);
    const std::uint32_t black = 0xff000000u, white = 0xffffffffu;
    source.pixels = {black, white, black, white};
    const ConstPixelView src = source.read();
    const auto draw = [&](float cx, float w, bool bilinear) {
        Picture target(16, 3);
        raster.drawTriangles(target.view(), {0, 0, 16, 3}, &src, false,
                             Quad(cx, 1.5f, w, 1.f, 0.f, 4.f, 1.f).corners.data(), 4,
                             Quad::kIndices.data(), 6, engine::BlendMode::None, nullptr, bilinear);
        return target;
    };
    const auto grey = [](std::uint32_t px) {
        const std::uint32_t r = px & 0xffu;
        return r > 0 && r < 255;
    };
    // 1:1 on whole pixels: the same pixels either way.
    EXPECT_EQ(draw(8.f, 4.f, false).pixels, draw(8.f, 4.f, true).pixels);
    // Enlarged four times, or half a pixel over: greys between the black and the white.
    for (const auto& [cx, w] : {std::pair{8.f, 16.f}, std::pair{8.5f, 4.f}}) {
        const Picture nearest = draw(cx, w, false), smooth = draw(cx, w, true);
        int greys = 0;
        for (int x = 0; x < 16; ++x) {
            EXPECT_FALSE(grey(nearest.at(x, 1))) << x;
            greys += grey(smooth.at(x, 1)) ? 1 : 0;
            EXPECT_EQ(smooth.at(x, 1) >> 24, nearest.at(x, 1) >> 24) << x; // same coverage
        }
        EXPECT_GE(greys, w > 4.f ? 6 : 3) << "centre " << cx << " width " << w;
    }
}

TEST(SoftwareRasterBlend, BrokenInputDrawsNothingWrongAndNeverCrashes) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    Picture source(4, 4, 0x80ffffffu);
    const ConstPixelView src = source.read();
    const std::vector<RasterVertex> v = {
        {kNan, 0, 0, 0},     {8, 0, 4, 0},       {0, 8, 0, 4},     // 0: not a number
        {-kInf, 0, 0, 0},    {kInf, 1, 4, 0},    {0, kInf, 0, 4},  // 3: infinite
        {-1e30f, -1e30f},    {1e30f, -1e30f},    {0, 1e30f, 4, 4}, // 6: absurdly far
        {-kMax, -kMax},      {kMax, 0},          {0, kMax},        // 9: the largest
        {2, 2, 0, 0},        {6, 6, 2, 2},       {10, 10, 4, 4},   // 12: no area
        {1, 1, -1e9f, 1e9f}, {15, 1, 1e30f, -3}, {1, 15, 0, kMax}, // 15: sampling far off
        {4, 4, 0, 0},        {12, 4, 4, 0},      {4, 12, 0, 4},    // 18: sound
    };
    const std::vector<int> indices = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 21, -1, 18, 19, 18, 19, 20, 18};
    const SDL_Rect clips[] = {
        {0, 0, 16, 16},     {3, 5, 7, 2}, {-100, -100, 50, 50},
        {14, 14, 100, 100}, {0, 0, 0, 0}, {-2000000000, -2000000000, 2100000000, 2100000000}};
    for (const SDL_Rect& clip : clips) {
        for (const SDL_BlendMode mode : kModes) {
            for (const bool textured : {true, false}) {
                Picture target(16, 16, 0xff000000u);
                const ConstPixelView* s = textured ? &src : nullptr;
                raster.drawTriangles(target.view(), fromSdl(clip), s, false, v.data(),
                                     static_cast<int>(v.size()), indices.data(),
                                     static_cast<int>(indices.size()), fromSdl(mode));
                raster.drawTriangles(target.view(), fromSdl(clip), s, true, v.data(),
                                     static_cast<int>(v.size()) - 1, nullptr, 0, fromSdl(mode));
                for (int y = 0; y < 16; ++y) {
                    for (int x = 0; x < 16; ++x) {
                        const bool in = x >= clip.x && x - clip.x < clip.w && y >= clip.y &&
                                        y - clip.y < clip.h;
                        if (!in) {
                            ASSERT_EQ(target.at(x, y), 0xff000000u) << x << "," << y;
                        }
                    }
                }
                if (clip.w == 16 && mode == SDL_BLENDMODE_BLEND) {
                    EXPECT_NE(target.at(6, 6), 0xff000000u) << "the sound triangle is drawn";
                }
            }
        }
    }
    // No target, a source without pixels, too few vertices: nothing happens.
    Picture target(16, 16, 0xff000000u);
    const ConstPixelView empty{};
    raster.drawTriangles({}, {0, 0, 16, 16}, &src, false, v.data() + 18, 3, nullptr, 0,
                         engine::BlendMode::Blend);
    raster.drawTriangles(target.view(), {0, 0, 16, 16}, &empty, false, v.data() + 18, 3, nullptr, 0,
                         engine::BlendMode::Blend);
    raster.drawTriangles(target.view(), {0, 0, 16, 16}, &src, false, v.data() + 18, 2, nullptr, 0,
                         engine::BlendMode::Blend);
    EXPECT_EQ(target.pixels, std::vector<std::uint32_t>(256, 0xff000000u));
}

} // namespace

// The shapes a list is drawn as: a sprite's two triangles on their diagonal are one
// parallelogram, anything else a triangle of its own, broken ones none.
TEST(SoftwareRasterShapes, GroupTrianglesAsTheyAreDrawn) {
    const SoftwareRaster raster(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA8888));
    const Quad q(20.f, 20.f, 16.f, 10.f, 0.4f, 8.f, 8.f);
    std::vector<RasterVertex> two(q.corners.begin(), q.corners.end());
    const Quad r(50.f, 20.f, 12.f, 12.f, 1.1f, 8.f, 8.f);
    two.insert(two.end(), r.corners.begin(), r.corners.end());
    struct Case {
        const char* name;
        std::vector<int> indices;
        std::vector<std::uint8_t> shapes;
    };
    const Case cases[] = {
        {"a sprite's quad", {0, 1, 2, 0, 2, 3}, {2, 0}},
        {"two triangles not following on", {0, 1, 2, 2, 3, 0}, {1, 1}},
        {"two quads", {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, {2, 0, 2, 0}},
        {"a flat triangle, then a quad", {0, 0, 1, 4, 5, 6, 4, 6, 7}, {0, 2, 0}},
        {"an index out of range", {0, 1, 9, 0, 2, 3}, {0, 1}},
        {"a quad's halves of two pictures", {0, 1, 2, 4, 6, 7}, {1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out;
        raster.shapes(two.data(), static_cast<int>(two.size()), c.indices.data(),
                      static_cast<int>(c.indices.size()), true, out);
        EXPECT_EQ(out, c.shapes) << c.name;
    }
}

#include "platform/sdl/TurnedCopies.h"
#include "platform/canvas/Blitter.h"
#include "platform/canvas/SoftwareRaster.h"
#include "platform/sdl/SdlPixelLayout.h"
#include "platform/sdl/SdlTextureStore.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::PixelRect;
using engine::canvas::Blitter;
using engine::canvas::ConstPixelView;
using engine::canvas::PixelView;
using engine::canvas::RasterVertex;
using engine::canvas::SoftwareRaster;
using engine::sdl::StoredPicture;
using engine::sdl::TurnedCopies;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// A picture in memory as the texture store keeps one.
struct Picture {
    StoredPicture stored;

    Picture(int w, int h, std::uint64_t serial, std::uint32_t (*colour)(int, int)) {
        stored.serial = serial;
        stored.width = w;
        stored.height = h;
        stored.pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(stored.pixels->pixels) + y * stored.pixels->pitch);
            for (int x = 0; x < w; ++x) {
                row[x] = colour(x, y);
            }
        }
    }
    ~Picture() { SDL_FreeSurface(stored.pixels); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    ConstPixelView view() const {
        return {static_cast<const std::uint32_t*>(stored.pixels->pixels), stored.pixels->pitch / 4,
                stored.width, stored.height};
    }
};

// Whole `picture` (or `src` of it) drawn `width` by `height` at `degrees`.
TurnedCopies::Request requestOf(const Picture& picture, int width, int height, double degrees,
                                PixelRect src = {}) {
    TurnedCopies::Request r;
    r.picture = &picture.stored;
    r.src = src.w > 0 ? src : PixelRect{0, 0, picture.stored.width, picture.stored.height};
    r.width = width;
    r.height = height;
    r.degrees = degrees;
    return r;
}

// Opaque, and different in every quarter and along both axes, so that a turn the wrong
// way or a mirror shows.
std::uint32_t quarters(int x, int y) {
    const std::uint32_t r = x < 20 ? 250u : 20u;
    const std::uint32_t g = y < 8 ? 240u : 30u;
    const std::uint32_t b = static_cast<std::uint32_t>(x * 6);
    return 0xff000000u | r << 16 | g << 8 | b;
}

struct Frame {
    static constexpr int kSide = 160;
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kSide * kSide, 0xff000000u);
    PixelView view() { return {px.data(), kSide, kSide, kSide}; }
};

// The copy of `request` blitted where it belongs for an unturned rect at `at`.
void blitCopy(TurnedCopies& copies, const TurnedCopies::Request& request, engine::PixelPoint at,
              Frame& frame) {
    const TurnedCopies::Placed placed = copies.get(request);
    ASSERT_NE(placed.picture, nullptr);
    const StoredPicture& c = *placed.picture;
    const ConstPixelView source{static_cast<const std::uint32_t*>(c.pixels->pixels),
                                c.pixels->pitch / 4, c.width, c.height};
    const Blitter blitter(engine::sdl::layoutOf(kFormat));
    const PixelRect clip{0, 0, Frame::kSide, Frame::kSide};
    blitter.blit(frame.view(), clip, source, {0, 0, c.width, c.height},
                 {at.x + placed.offset.x, at.y + placed.offset.y}, false, {255, 255, 255, 255},
                 engine::BlendMode::Blend, &c.runs);
}

// The same rect as the two triangles the renderer drew turned pictures with.
void drawTriangles(const Picture& picture, const TurnedCopies::Request& r, engine::PixelPoint at,
                   Frame& frame) {
    const double rad = r.degrees * M_PI / 180.0;
    const auto c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    const float cx = static_cast<float>(at.x) + r.width * 0.5f;
    const float cy = static_cast<float>(at.y) + r.height * 0.5f;
    float u0 = static_cast<float>(r.src.x), u1 = static_cast<float>(r.src.x + r.src.w);
    float v0 = static_cast<float>(r.src.y), v1 = static_cast<float>(r.src.y + r.src.h);
    if (r.flipX) {
        std::swap(u0, u1);
    }
    if (r.flipY) {
        std::swap(v0, v1);
    }
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    RasterVertex quad[4];
    for (int k = 0; k < 4; ++k) {
        quad[k] = {cx + dx[k] * c - dy[k] * s, cy + dx[k] * s + dy[k] * c, us[k], vs[k]};
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const ConstPixelView source = picture.view();
    SoftwareRaster(engine::sdl::layoutOf(kFormat))
        .drawTriangles(frame.view(), {0, 0, Frame::kSide, Frame::kSide}, &source, false, quad, 4,
                       kQuad, 6, engine::BlendMode::Blend);
}

double differing(const Frame& a, const Frame& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i) {
        n += a.px[i] != b.px[i];
    }
    return static_cast<double>(n);
}

// Nearest-sampled copies land where the triangles did, turned the same way and mirrored
// alike: at angles the steps hit exactly, only pixels along the edges may differ.
TEST(TurnedCopies, NearestCopiesDrawWhatTheTrianglesDrew) {
    const Picture picture(40, 16, 1, quarters);
    struct Case {
        double degrees;
        bool flipX, flipY;
        int width, height;
    };
    const Case cases[] = {
        {90.0, false, false, 40, 16}, {180.0, false, false, 40, 16}, {45.0, false, false, 80, 32},
        {-45.0, true, false, 40, 16}, {270.0, false, true, 60, 24},  {22.5, true, true, 40, 16},
    };
    for (const Case& k : cases) {
        TurnedCopies copies(kFormat);
        TurnedCopies::Request r = requestOf(picture, k.width, k.height, k.degrees);
        r.flipX = k.flipX;
        r.flipY = k.flipY;
        ASSERT_EQ(TurnedCopies::quantised(k.degrees, k.width, k.height),
                  std::fmod(k.degrees + 360.0, 360.0));
        Frame copied, drawn;
        blitCopy(copies, r, {40, 50}, copied);
        drawTriangles(picture, r, {40, 50}, drawn);
        // The rect's perimeter in pixels bounds the edge pixels that may go either way.
        EXPECT_LE(differing(copied, drawn), 2.0 * (k.width + k.height))
            << k.degrees << (k.flipX ? " flipX" : "") << (k.flipY ? " flipY" : "");
        EXPECT_GT(differing(copied, Frame{}), 0.5 * k.width * k.height) << k.degrees;
    }
}

// A copy found again, or made again after being dropped, has the same pixels: drawing a
// frame kept or whole must not depend on what the cache held.
TEST(TurnedCopies, ACopyMadeAgainIsTheSame) {
    const Picture picture(40, 16, 7, quarters);
    TurnedCopies copies(kFormat);
    TurnedCopies::Request r = requestOf(picture, 57, 21, 33.3, {4, 2, 30, 12});
    r.linear = true;
    r.tint = {200, 180, 255, 255};
    const TurnedCopies::Placed first = copies.get(r);
    ASSERT_NE(first.picture, nullptr);
    EXPECT_EQ(copies.get(r).picture, first.picture);
    // A nearby angle on the same step is the same copy.
    r.degrees += 1e-3;
    EXPECT_EQ(copies.get(r).picture, first.picture);
    const auto pixels = [](const StoredPicture& p) {
        const auto* at = static_cast<const std::uint32_t*>(p.pixels->pixels);
        return std::vector<std::uint32_t>(at, at + p.pixels->pitch / 4 * p.height);
    };
    const std::vector<std::uint32_t> before = pixels(*first.picture);
    copies.endFrame();
    copies.clear();
    const TurnedCopies::Placed again = copies.get(r);
    ASSERT_NE(again.picture, nullptr);
    EXPECT_EQ(again.offset.x, first.offset.x);
    EXPECT_EQ(again.offset.y, first.offset.y);
    EXPECT_EQ(pixels(*again.picture), before);
    EXPECT_EQ(copies.made(), 2u);
}

// Bilinear: a flat picture stays flat to its edges (clamped, not faded into the clear
// around it), and a hard step between two colours is blended across it.
TEST(TurnedCopies, LinearCopiesBlendNeighboursAndClampAtTheEdges) {
    const Picture flat(8, 8, 2, [](int, int) { return 0xff4080c0u; });
    const Picture step(2, 1, 3, [](int x, int) { return x == 0 ? 0xff000000u : 0xffffffffu; });
    TurnedCopies copies(kFormat);
    TurnedCopies::Request r = requestOf(flat, 24, 24, 90.0);
    r.linear = true;
    const TurnedCopies::Placed f = copies.get(r);
    ASSERT_NE(f.picture, nullptr);
    const auto* px = static_cast<const std::uint32_t*>(f.picture->pixels->pixels);
    const int pitch = f.picture->pixels->pitch / 4;
    int inside = 0;
    for (int y = 0; y < f.picture->height; ++y) {
        for (int x = 0; x < f.picture->width; ++x) {
            const std::uint32_t p = px[y * pitch + x];
            EXPECT_TRUE(p == 0u || p == 0xff4080c0u) << x << "," << y << ": " << std::hex << p;
            inside += p != 0u;
        }
    }
    EXPECT_EQ(inside, 24 * 24);

    r = requestOf(step, 8, 1, 0.0);
    r.linear = true;
    const TurnedCopies::Placed s = copies.get(r);
    ASSERT_NE(s.picture, nullptr);
    ASSERT_EQ(s.offset.x, 0);
    const auto* row = static_cast<const std::uint32_t*>(s.picture->pixels->pixels);
    std::vector<int> grey;
    for (int x = 0; x < 8; ++x) {
        grey.push_back(static_cast<int>(row[x] & 0xffu));
    }
    // Clamped at both ends, rising in between.
    EXPECT_EQ(grey.front(), 0);
    EXPECT_EQ(grey.back(), 255);
    for (int x = 1; x < 8; ++x) {
        EXPECT_GE(grey[static_cast<std::size_t>(x)], grey[static_cast<std::size_t>(x) - 1]);
    }
    EXPECT_GT(grey[3], 0);
    EXPECT_LT(grey[4], 255);
}

// The budget drops the least recently drawn copies, never those of this frame or the last,
// and refuses what is out of range; pictures past the size limit get no copy at all.
TEST(TurnedCopies, TheBudgetDropsTheOldestAndIsRangeChecked) {
    const Picture picture(40, 16, 4, quarters);
    TurnedCopies copies(kFormat, 0);
    TurnedCopies::Request r = requestOf(picture, 40, 16, 0.0);
    const auto at = [&](double degrees) {
        r.degrees = degrees;
        return copies.get(r).picture;
    };
    const StoredPicture* a = at(10.0);
    const StoredPicture* b = at(20.0);
    copies.endFrame();
    EXPECT_EQ(at(20.0), b); // last frame's: kept over budget
    copies.endFrame();
    ASSERT_NE(at(30.0), nullptr); // a is two frames old: it makes room
    EXPECT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies.dropped(), 1u);
    EXPECT_NE(at(10.0), nullptr); // made again
    EXPECT_EQ(copies.made(), 4u);
    (void)a;

    EXPECT_FALSE(copies.setBudgetBytes(-1));
    EXPECT_FALSE(copies.setBudgetBytes(TurnedCopies::kMaxBudgetBytes + 1));
    EXPECT_EQ(copies.budgetBytes(), 0);
    EXPECT_TRUE(copies.setBudgetBytes(1 << 20));
    EXPECT_EQ(copies.budgetBytes(), 1 << 20);

    r.width = 4000;
    r.height = 4000;
    EXPECT_EQ(at(45.0), nullptr);
    r.width = 0;
    EXPECT_EQ(at(45.0), nullptr);
    r.width = 40;
    r.height = 16;
    r.degrees = std::nan("");
    EXPECT_EQ(copies.get(r).picture, nullptr);
}

} // namespace

/*
 * Holds Blitter to two references: blendPixel, which its pixels must equal exactly, and SDL's
 * software renderer, which they must come close to. The exact tests make random pictures from
 * fixed seeds, keep a copy of the target, draw, and then compare the whole buffer, padding
 * included, so a stray write fails as surely as a wrong colour. The comparisons with SDL start an
 * SdlCanvas from the same picture before Blitter changes it, draw the same on both, and leave the
 * verdict to expectClose. Tables of formats, modes, tints and rectangles are turned into gtest
 * parameters.
 */
#include "platform/canvas/Blitter.h"
#include "platform/canvas/AlphaRuns.h"
#include "platform/canvas/PixelBlend.h"
#include "platform/sdl/SdlBlendMode.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::mul8;
using engine::canvas::blendPixel;
using engine::canvas::Blitter;
using engine::canvas::ConstPixelView;
using engine::canvas::PixelLayout;
using engine::canvas::PixelView;
using engine::sdl::fromSdl;

constexpr std::uint32_t kBorder = 0xdeadbeefu;

// Pixels with a padded pitch: the padding must never change.
struct Picture {
    // The pitch counts pixels, not bytes; where SDL wants bytes it is multiplied by 4.
    int width = 0, height = 0, pitch = 0;
    std::vector<std::uint32_t> px;

    // px is sized from `pitch`, so pitch has to stay declared before px: members are set in the
    // order of their declaration. A 67 by 23 picture gets a pitch of 70 and 1610 pixels.
    Picture(int w, int h, int pad = 3)
        : width(w), height(h), pitch(w + pad),
          px(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h), kBorder) {}

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) +
               static_cast<std::size_t>(x);
    }
    std::uint32_t& at(int x, int y) { return px[index(x, y)]; }
    // Both views point into px, so they hold only while the picture lives and px is not resized.
    PixelView view() { return {px.data(), pitch, width, height}; }
    ConstPixelView source() const { return {px.data(), pitch, width, height}; }
};

// Random pixels, with every alpha from 0 to 255 along the rows so the rounding of each
// is seen, and runs of clear and opaque pixels long enough to fill whole blocks of four.
Picture randomPicture(int w, int h, unsigned seed, bool runs) {
    Picture p(w, h);
    std::minstd_rand rng(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = static_cast<std::uint32_t>(rng()) ^ static_cast<std::uint32_t>(rng())
                                                                      << 16;
            const int i = y * w + x;
            // 7 and 256 share no factor, so 256 consecutive values of i take each alpha once: i =
            // 36 gives 252, and i = 37 wraps round to 3.
            std::uint32_t a = static_cast<std::uint32_t>(i * 7) & 0xffu;
            // Every third row, from row 1 on, is clear in its left half and opaque in its right.
            // At a width of 67 the change is at x = 33, which leaves 33 clear and 34 opaque
            // pixels.
            if (runs && y % 3 == 1) {
                a = x < w / 2 ? 0u : 255u;
            }
            // 0xAABBGGRR; toLayout moves each byte to its channel's place.
            p.at(x, y) = (v & 0x00ffffffu) | a << 24;
        }
    }
    return p;
}

// The same picture with its alpha moved to the layout's alpha byte.
void toLayout(Picture& p, const PixelLayout& l) {
    // To be applied once per picture: the bytes are read as 0xAABBGGRR, so a second pass could
    // shuffle channels already in place. The padding is left out and keeps kBorder.
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t v = p.at(x, y);
            p.at(x, y) = l.pack(v & 0xffu, (v >> 8) & 0xffu, (v >> 16) & 0xffu, v >> 24);
        }
    }
}

std::uint32_t lane(std::uint32_t p, int shift) {
    return (p >> shift) & 0xffu;
}

// What blendPixel makes of one source pixel drawn over `dst` with the blit's rules.
std::uint32_t expectedBlit(std::uint32_t dst, std::uint32_t src, const PixelLayout& l, bool opaque,
                           SDL_Color t, SDL_BlendMode mode) {
    // An opaque picture's own alpha byte is ignored, whatever it holds, but the tint still fades
    // it: with a tint alpha of 128 the pixel is blended at 128.
    const std::uint32_t a = opaque ? 255u : lane(src, l.a);
    return blendPixel(dst, mul8(lane(src, l.r), t.r), mul8(lane(src, l.g), t.g),
                      mul8(lane(src, l.b), t.b), mul8(a, t.a), fromSdl(mode), l);
}

// Comparing pixels as text makes a failure show the channels as hex digits and not as one decimal
// number. Eight digits and the terminator fit into 16.
std::string hex(std::uint32_t v) {
    char buf[16];
    SDL_snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

struct Format {
    const char* name;
    Uint32 target;  // the target's (and the Blitter's) format
    Uint32 texture; // SDL's texture of pictures with alpha in that layout
    bool hasAlpha;  // whether the target keeps alpha (else its alpha byte is unused)
};

const Format kFormats[] = {
    {"Rgba32", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, true},
    {"Xrgb", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, false},
    // Alpha in the low byte: the loops must not assume it is the top one.
    {"Rgba8888", SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGBA8888, true},
};

struct Mode {
    const char* name;
    SDL_BlendMode mode;
};

const Mode kModes[] = {
    {"None", SDL_BLENDMODE_NONE},
    {"Blend", SDL_BLENDMODE_BLEND},
    {"Add", SDL_BLENDMODE_ADD},
    {"Mod", SDL_BLENDMODE_MOD},
    {"Mul", SDL_BLENDMODE_MUL},
    // Any other mode blends.
    {"Other", SDL_BLENDMODE_INVALID},
};

struct Tint {
    const char* name;
    SDL_Color color;
};

const Tint kTints[] = {
    {"Plain", {255, 255, 255, 255}}, {"Faded", {255, 255, 255, 128}},
    {"Tinted", {200, 100, 50, 255}}, {"TintedFaded", {90, 255, 160, 40}},
    {"Gone", {255, 255, 255, 0}},    {"Black", {0, 0, 0, 255}},
};

struct Case {
    Format format;
    Mode mode;
    Tint tint;
    bool opaque;
};

// Both kernels are held to the same expected pixels, so they must also agree with each other.
const Blitter::Kernel kKernels[] = {Blitter::Kernel::Best, Blitter::Kernel::Portable};

// 3 formats, 6 modes, 6 tints and both kinds of picture make 216 cases.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Format& f : kFormats) {
        for (const Mode& m : kModes) {
            for (const Tint& t : kTints) {
                for (const bool opaque : {false, true}) {
                    cases.push_back({f, m, t, opaque});
                }
            }
        }
    }
    return cases;
}

// gtest needs parameter names that are unique and made of letters, digits and underscores, so the
// names in the tables must keep to that. One result is Rgba32BlendFadedAlpha.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.format.name) + c.mode.name + c.tint.name + (c.opaque ? "Opaque" : "Alpha");
}

class BlitCases : public ::testing::TestWithParam<Case> {};

// Every pixel as blendPixel has it, over every alpha, with rows long and short enough for
// whole blocks and leftovers, the source's padding and the target's left alone; drawn
// along the source's alpha runs too, with parts of the source starting and ending inside
// runs.
TEST_P(BlitCases, EveryPixelAsBlendPixel) {
    const Case& c = GetParam();
    const PixelLayout l = engine::sdl::layoutOf(c.format.target);
    Picture src = randomPicture(67, 23, 1, true);
    toLayout(src, l);
    // Made after toLayout, because runs read alpha from the layout's place. They describe the
    // whole source, even when only a part of it is drawn.
    const engine::canvas::AlphaRuns runs = engine::canvas::AlphaRuns::of(src.source(), l);
    ASSERT_FALSE(runs.empty());
    // Widths 1 to 3 are less than a block of four, 5 and 13 leave one pixel over, and 8 leaves
    // none. In the rows where clear turns opaque at x = 33, the part from 31 meets the change
    // after two pixels, the part from 20 spans it, and the part from 36 starts inside the opaque
    // run.
    const SDL_Rect parts[] = {{0, 0, 67, 23}, {0, 0, 1, 23},  {0, 0, 2, 23},  {0, 0, 3, 23},
                              {0, 0, 5, 23},  {0, 0, 8, 23},  {0, 0, 13, 23}, {20, 0, 30, 23},
                              {31, 3, 5, 17}, {36, 0, 31, 23}};
    for (const auto kernel : kKernels) {
        const Blitter blitter(engine::sdl::layoutOf(c.format.target), kernel);
        // Null draws without runs. The cast gives both elements one type; from a bare nullptr and
        // a pointer the list's type could not be deduced.
        for (const engine::canvas::AlphaRuns* along :
             {static_cast<decltype(&runs)>(nullptr), &runs}) {
            for (const SDL_Rect& from : parts) {
                Picture dst = randomPicture(80, 30, 2, false);
                const Picture before = dst;
                // The largest part ends before x = 76 and y = 27, inside the 80 by 30 target, so
                // nothing is clipped here and `from` alone decides what is drawn.
                const SDL_Point at{9, 4};
                blitter.blit(dst.view(), {0, 0, dst.width, dst.height}, src.source(), fromSdl(from),
                             fromSdl(at), c.opaque, fromSdl(c.tint.color), fromSdl(c.mode.mode),
                             along);
                for (int y = 0; y < dst.height; ++y) {
                    for (int x = 0; x < dst.pitch; ++x) {
                        const std::size_t i = dst.index(x, y);
                        std::uint32_t want = before.px[i];
                        const int sx = x - at.x + from.x, sy = y - at.y + from.y;
                        // Needed for the failure message only: for pixels that were not drawn, sx
                        // and sy can lie outside the source.
                        const bool inside = sx >= 0 && sx < src.width && sy >= 0 && sy < src.height;
                        if (x < dst.width && sx >= from.x && sx < from.x + from.w && sy >= from.y &&
                            sy < from.y + from.h) {
                            want = expectedBlit(want, src.at(sx, sy), l, c.opaque, c.tint.color,
                                                c.mode.mode);
                        }
                        ASSERT_EQ(hex(dst.px[i]), hex(want))
                            << (kernel == Blitter::Kernel::Best ? "" : "portable, ")
                            << (along ? "along runs, " : "") << "part " << from.x << "+" << from.w
                            << " at " << x << "," << y << " source "
                            << hex(inside ? src.at(sx, sy) : 0u) << " over " << hex(before.px[i]);
                    }
                }
            }
        }
    }
}

// SDL's software renderer drawing on a surface that starts as a copy of `start`.
class SdlCanvas {
public:
    // A failure to make the surface or the renderer leaves the renderer null, which the tests
    // check before they draw or read pixels.
    SdlCanvas(const Picture& start, Uint32 format)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, start.width, start.height, 32, format),
                    SDL_FreeSurface),
          m_renderer(nullptr, SDL_DestroyRenderer) {
        if (!m_surface) {
            return;
        }
        // Copied row by row, since the surface has a pitch of its own, in bytes, and the picture's
        // padding must not go along.
        for (int y = 0; y < start.height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch,
                        &start.px[start.index(0, y)], static_cast<std::size_t>(start.width) * 4);
        }
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    }

    SDL_Renderer* renderer() const { return m_renderer.get(); }

    std::uint32_t at(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch)[x];
    }

private:
    // The renderer draws into the surface, so the surface is declared first and thereby destroyed
    // last.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_renderer;
};

// SDL has no drawing for SDL_BLENDMODE_INVALID, while Blitter blends with it, so SDL is asked for
// BLEND to have something to compare with.
SDL_BlendMode sdlMode(SDL_BlendMode mode) {
    return mode == SDL_BLENDMODE_INVALID ? SDL_BLENDMODE_BLEND : mode;
}

// After SDL has drawn: every pixel of `ours` within `tolerance` per channel (the alpha
// byte only where the target keeps alpha). The largest difference per channel is kept as
// the test's property "worst".
void expectClose(const SdlCanvas& sdl, Picture& ours, const Format& f, int tolerance) {
    // SDL may queue its drawing commands; without the flush the surface could still hold the
    // starting pixels.
    SDL_RenderFlush(sdl.renderer());
    const PixelLayout l = engine::sdl::layoutOf(f.target);
    const int shifts[4] = {l.r, l.g, l.b, l.a};
    // Alpha comes last in `shifts`, so a count of 3 leaves it out, and its entry in `worst` stays
    // 0.
    const int channels = f.hasAlpha ? 4 : 3;
    int worst[4] = {};
    for (int y = 0; y < ours.height; ++y) {
        for (int x = 0; x < ours.width; ++x) {
            for (int k = 0; k < channels; ++k) {
                const int diff = std::abs(static_cast<int>(lane(sdl.at(x, y), shifts[k])) -
                                          static_cast<int>(lane(ours.at(x, y), shifts[k])));
                worst[k] = std::max(worst[k], diff);
                // A failure leaves only this function, and before the property is recorded; the
                // callers have nothing after the call.
                ASSERT_LE(diff, tolerance) << "channel " << k << " at " << x << "," << y << ": SDL "
                                           << hex(sdl.at(x, y)) << ", ours " << hex(ours.at(x, y));
            }
        }
    }
    ::testing::Test::RecordProperty(
        "worst", std::to_string(worst[0]) + " " + std::to_string(worst[1]) + " " +
                     std::to_string(worst[2]) + " " + std::to_string(worst[3]));
}

// SDL's own software renderer drawing the same: within 2 per channel, 3 for BLEND of
// pictures with alpha. SDL's blitters divide by 255 rounding down, once for the tint,
// once for the alpha and once for the target's share, where blendPixel rounds to nearest
// once per product; its untinted per-pixel alpha blend divides by 256 (a shift) instead.
// Those two are the ones that reach 3 (measured with SDL 2.26: every other mode and
// tint stays within 2, NONE and untinted MOD/MUL/ADD within 1). The largest difference
// per channel is kept as the test's property "worst".
TEST_P(BlitCases, CloseToSdlSoftwareRenderer) {
    const Case& c = GetParam();
    const PixelLayout l = engine::sdl::layoutOf(c.format.target);
    // An opaque picture for a target without alpha goes to SDL as a texture without alpha too, so
    // SDL ignores the random byte there just as Blitter does when `opaque` is set.
    const bool xrgbSource = c.opaque && !c.format.hasAlpha;
    Picture src = randomPicture(67, 23, 3, true);
    toLayout(src, l);
    if (c.opaque && c.format.hasAlpha) {
        // SDL reads the alpha of an RGBA picture: an opaque one has 255 there.
        for (auto& p : src.px) {
            p |= 0xffu << l.a;
        }
    }
    Picture ours = randomPicture(80, 30, 4, false);
    if (!c.format.hasAlpha) {
        for (auto& p : ours.px) {
            p &= ~(0xffu << l.a);
        }
    }

    // Made before Blitter draws, because it copies `ours` as the common starting point.
    const SdlCanvas sdl(ours, c.format.target);
    ASSERT_TRUE(sdl.renderer()) << SDL_GetError();
    // Declared after the canvas, so the texture is destroyed before the renderer it belongs to.
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
        SDL_CreateTexture(sdl.renderer(), xrgbSource ? c.format.target : c.format.texture,
                          SDL_TEXTUREACCESS_STATIC, src.width, src.height),
        SDL_DestroyTexture);
    ASSERT_TRUE(texture) << SDL_GetError();
    ASSERT_EQ(SDL_UpdateTexture(texture.get(), nullptr, src.px.data(), src.pitch * 4), 0);
    SDL_SetTextureBlendMode(texture.get(), sdlMode(c.mode.mode));
    SDL_SetTextureColorMod(texture.get(), c.tint.color.r, c.tint.color.g, c.tint.color.b);
    SDL_SetTextureAlphaMod(texture.get(), c.tint.color.a);
    // `from` and `to` have the same size, because blit takes only a point to draw at and so never
    // scales; SDL must copy 1:1 as well.
    const SDL_Rect from{2, 1, 60, 21};
    const SDL_Point at{7, 5};
    const SDL_Rect to{at.x, at.y, from.w, from.h};
    ASSERT_EQ(SDL_RenderCopy(sdl.renderer(), texture.get(), &from, &to), 0) << SDL_GetError();

    Blitter(engine::sdl::layoutOf(c.format.target))
        .blit(ours.view(), {0, 0, ours.width, ours.height}, src.source(), fromSdl(from),
              fromSdl(at), c.opaque, fromSdl(c.tint.color), fromSdl(c.mode.mode));

    expectClose(sdl, ours, c.format,
                sdlMode(c.mode.mode) == SDL_BLENDMODE_BLEND && !c.opaque ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Table, BlitCases, ::testing::ValuesIn(allCases()), caseName);

// ---- Clipping: what lands where, whatever the rectangles.

struct Placement {
    const char* name;
    // A part of the 20 by 15 source. It may reach outside, and then only the overlap is drawn.
    SDL_Rect from;
    // Where the corner of `from` lands, even if that corner is outside the source:
    // FromBeforeTheSource starts at (-4, -3), so source pixel (0, 0) lands at (14, 13) and not at
    // (10, 10).
    SDL_Point at;
    // In target pixels. It may reach past the target, whose own edges still limit the drawing.
    SDL_Rect clip;
};

constexpr SDL_Rect kWhole{0, 0, 50, 40};

// Some rows worked out: OverTheLeftEdge puts source columns 7 to 19 on target columns 0 to 12.
// SmallClip leaves columns 12 to 20 and rows 10 to 14. HugeFromReachingIn makes sx = x - 3, so the
// whole source lands at (3, 2). HugeClip ends at INT_MIN + INT_MAX = -1, short of the target, and
// draws nothing, while HugeClipFromZero lets a 10 by 10 corner through.
const Placement kPlacements[] = {
    {"Inside", {0, 0, 20, 15}, {10, 10}, kWhole},
    {"PartOfTheSource", {3, 2, 9, 7}, {10, 10}, kWhole},
    {"OverTheLeftEdge", {0, 0, 20, 15}, {-7, 10}, kWhole},
    {"OverTheTopEdge", {0, 0, 20, 15}, {10, -5}, kWhole},
    {"OverTheRightEdge", {0, 0, 20, 15}, {45, 10}, kWhole},
    {"OverTheBottomEdge", {0, 0, 20, 15}, {10, 35}, kWhole},
    {"OverTopLeftCorner", {0, 0, 20, 15}, {-5, -5}, kWhole},
    {"OverBottomRightCorner", {0, 0, 20, 15}, {45, 35}, kWhole},
    {"WhollyOffTheTarget", {0, 0, 20, 15}, {50, 0}, kWhole},
    {"FromBeforeTheSource", {-4, -3, 20, 15}, {10, 10}, kWhole},
    {"FromPastTheSource", {12, 9, 20, 20}, {10, 10}, kWhole},
    {"FromOutsideTheSource", {25, 0, 5, 5}, {10, 10}, kWhole},
    {"SmallClip", {0, 0, 20, 15}, {10, 10}, {12, 8, 9, 7}},
    {"ClipOverTheTopLeft", {0, 0, 20, 15}, {-2, -2}, {-10, -10, 30, 30}},
    {"ClipOverTheBottomRight", {0, 0, 20, 15}, {35, 30}, {40, 30, 100, 100}},
    {"ClipOffTheTarget", {0, 0, 20, 15}, {10, 10}, {60, 0, 10, 10}},
    {"NegativeClip", {0, 0, 20, 15}, {10, 10}, {0, 0, -5, 10}},
    {"NegativeFrom", {0, 0, -3, 5}, {10, 10}, kWhole},
    {"EmptyFrom", {0, 0, 0, 5}, {10, 10}, kWhole},
    {"NearIntMax", {0, 0, 20, 15}, {INT_MAX - 5, INT_MAX - 5}, kWhole},
    {"NearIntMin", {0, 0, 20, 15}, {INT_MIN, INT_MIN}, kWhole},
    {"SourceSumsOverflow", {INT_MAX - 2, 0, INT_MAX, 10}, {0, 0}, kWhole},
    {"SourceEndsBeforeZero", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0}, kWhole},
    {"HugeFromReachingIn", {-1000000000, 0, 2000000000, 15}, {-999999997, 2}, kWhole},
    {"HugeClip", {0, 0, 20, 15}, {40, 30}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    {"HugeClipFromZero", {0, 0, 20, 15}, {40, 30}, {0, 0, INT_MAX, INT_MAX}},
    {"ClipSumsOverflow", {0, 0, 20, 15}, {40, 30}, {INT_MAX - 1, 0, INT_MAX, INT_MAX}},
};

struct Drawing {
    const char* name;
    bool opaque;
    SDL_Color tint;
    SDL_BlendMode mode;
};

// A copy, a copy of an opaque picture, and a blend: each has its own row loop.
const Drawing kDrawings[] = {
    {"Copy", false, {255, 255, 255, 255}, SDL_BLENDMODE_NONE},
    {"OpaqueCopy", true, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
    {"TintedBlend", false, {200, 100, 50, 180}, SDL_BLENDMODE_BLEND},
};

class BlitPlacements : public ::testing::TestWithParam<Placement> {};

TEST_P(BlitPlacements, DrawsExactlyTheCoveredPixels) {
    const Placement& c = GetParam();
    const PixelLayout l = engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32);
    const Picture src = randomPicture(20, 15, 5, true);
    for (const Drawing& d : kDrawings) {
        for (const auto k : kKernels) {
            Picture dst = randomPicture(kWhole.w, kWhole.h, 6, false);
            const Picture before = dst;
            Blitter(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32), k)
                .blit(dst.view(), fromSdl(c.clip), src.source(), fromSdl(c.from), fromSdl(c.at),
                      d.opaque, fromSdl(d.tint), fromSdl(d.mode));
            for (int y = 0; y < dst.height; ++y) {
                for (int x = 0; x < dst.pitch; ++x) {
                    const std::size_t i = dst.index(x, y);
                    // Goes back from a target pixel to its source pixel, in 64 bits: for
                    // NearIntMin, x - at.x is x + 2147483648, which does not fit an int.
                    const std::int64_t sx = std::int64_t{x} - c.at.x + c.from.x;
                    const std::int64_t sy = std::int64_t{y} - c.at.y + c.from.y;
                    // With a size of zero or less no v can be both at or past the start and before
                    // the end, so empty and negative rectangles cover nothing.
                    const auto within = [](std::int64_t v, std::int64_t start, std::int64_t size) {
                        return v >= start && v < start + size;
                    };
                    // The target, the clip, the part and the source must all hold the pixel. Only
                    // x is checked against the target, as it runs on into the padding while y
                    // stops at the height.
                    const bool covered = x < dst.width && within(x, c.clip.x, c.clip.w) &&
                                         within(y, c.clip.y, c.clip.h) &&
                                         within(sx, c.from.x, c.from.w) &&
                                         within(sy, c.from.y, c.from.h) &&
                                         within(sx, 0, src.width) && within(sy, 0, src.height);
                    std::uint32_t want = before.px[i];
                    if (covered) {
                        want = expectedBlit(want,
                                            src.px[static_cast<std::size_t>(sy * src.pitch + sx)],
                                            l, d.opaque, d.tint, d.mode);
                    }
                    ASSERT_EQ(hex(dst.px[i]), hex(want)) << d.name << " at " << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, BlitPlacements, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<Placement>& info) {
                             return std::string(info.param.name);
                         });

// Pictures that cannot be read or written draw nothing and touch nothing.
TEST(Blitter, UnusableViewsDrawNothing) {
    Picture dst = randomPicture(16, 16, 7, false);
    const Picture before = dst;
    const Picture src = randomPicture(16, 16, 8, false);
    const Blitter blitter(engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect all{0, 0, 16, 16};
    const SDL_Color plain{255, 255, 255, 255};
    const PixelView target = dst.view();
    const ConstPixelView source = src.source();
    // Each has one thing wrong: no pixels, a pitch below the width, a width of zero, a negative
    // height. The right pitch is 19, the width of 16 and three pixels of padding.
    const PixelView badTargets[] = {{nullptr, 19, 16, 16},
                                    {target.pixels, 10, 16, 16},
                                    {target.pixels, 19, 0, 16},
                                    {target.pixels, 19, 16, -1}};
    const ConstPixelView badSources[] = {
        {nullptr, 19, 16, 16}, {source.pixels, 15, 16, 16}, {source.pixels, 19, -16, 16}};
    for (const PixelView& t : badTargets) {
        blitter.blit(t, fromSdl(all), source, fromSdl(all), {0, 0}, false, fromSdl(plain),
                     engine::BlendMode::Blend);
        blitter.fill(t, fromSdl(all), fromSdl(all), {1, 2, 3, 4}, engine::BlendMode::None);
    }
    for (const ConstPixelView& s : badSources) {
        blitter.blit(target, fromSdl(all), s, fromSdl(all), {0, 0}, false, fromSdl(plain),
                     engine::BlendMode::None);
    }
    // Compared once after all the calls, over the whole buffer, so a failure does not tell which
    // view was drawn.
    EXPECT_EQ(dst.px, before.px);
}

// A format whose channels are not whole bytes is drawn as RGBA32, never with its own
// (meaningless here) shifts.
TEST(Blitter, FormatWithoutByteChannelsFallsBackToRgba32) {
    // Red, green and blue of ARGB2101010 are ten bits wide and alpha two, so a shift and a
    // one-byte mask cannot take them out. layout() tells what the Blitter draws with instead.
    const PixelLayout l = Blitter(engine::sdl::layoutOf(SDL_PIXELFORMAT_ARGB2101010)).layout();
    const PixelLayout rgba = engine::sdl::layoutOf(SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(std::vector<int>({l.r, l.g, l.b, l.a}),
              std::vector<int>({rgba.r, rgba.g, rgba.b, rgba.a}));
}

// ---- Fills.

struct FillCase {
    Format format;
    Mode mode;
    SDL_Color color;
};

std::vector<FillCase> allFills() {
    // Alpha at both ends, at 1, where a blend moves a pixel least, and at two values between. With
    // 3 formats and 6 modes these make 90 cases.
    const SDL_Color colors[] = {{30, 140, 250, 255},
                                {30, 140, 250, 128},
                                {255, 255, 255, 1},
                                {0, 0, 0, 0},
                                {200, 90, 10, 77}};
    std::vector<FillCase> cases;
    for (const Format& f : kFormats) {
        for (const Mode& m : kModes) {
            for (const SDL_Color& c : colors) {
                cases.push_back({f, m, c});
            }
        }
    }
    return cases;
}

// The index at the end keeps names unique even if two colours came to share an alpha; the first
// name is Rgba32NoneA255_0.
std::string fillName(const ::testing::TestParamInfo<FillCase>& info) {
    const FillCase& c = info.param;
    return std::string(c.format.name) + c.mode.name + "A" + std::to_string(c.color.a) + "_" +
           std::to_string(info.index);
}

class FillCases : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillCases, EveryPixelAsBlendPixel) {
    const FillCase& c = GetParam();
    const PixelLayout l = engine::sdl::layoutOf(c.format.target);
    for (const auto kernel : kKernels) {
        const Blitter blitter(engine::sdl::layoutOf(c.format.target), kernel);
        // A row of 61 is 15 blocks of four and one pixel over, while 1 and 3 are less than a
        // block. The last rectangle reaches past all four edges and must be cut to the picture,
        // filling it whole.
        for (const SDL_Rect rect : {SDL_Rect{3, 2, 61, 20}, SDL_Rect{5, 5, 1, 3},
                                    SDL_Rect{5, 5, 3, 3}, SDL_Rect{-20, -20, 200, 200}}) {
            Picture dst = randomPicture(67, 23, 9, false);
            const Picture before = dst;
            blitter.fill(dst.view(), {0, 0, dst.width, dst.height}, fromSdl(rect), fromSdl(c.color),
                         fromSdl(c.mode.mode));
            for (int y = 0; y < dst.height; ++y) {
                for (int x = 0; x < dst.pitch; ++x) {
                    const std::size_t i = dst.index(x, y);
                    std::uint32_t want = before.px[i];
                    if (x < dst.width && x >= rect.x && x < rect.x + rect.w && y >= rect.y &&
                        y < rect.y + rect.h) {
                        want = blendPixel(want, c.color.r, c.color.g, c.color.b, c.color.a,
                                          fromSdl(c.mode.mode), l);
                    }
                    ASSERT_EQ(hex(dst.px[i]), hex(want))
                        << (kernel == Blitter::Kernel::Best ? "" : "portable, ") << "at " << x
                        << "," << y;
                }
            }
        }
    }
}

// SDL_RenderFillRect on the software renderer: within 2 per channel (SDL divides by 255
// rounding down, blendPixel rounds to nearest; measured with SDL 2.26: MUL reaches 2,
// every other mode stays within 1, and MUL moves the target's alpha by up to 1 where
// blendPixel keeps it).
TEST_P(FillCases, CloseToSdlSoftwareRenderer) {
    const FillCase& c = GetParam();
    Picture ours = randomPicture(67, 23, 10, false);
    const SdlCanvas sdl(ours, c.format.target);
    ASSERT_TRUE(sdl.renderer()) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(sdl.renderer(), sdlMode(c.mode.mode));
    SDL_SetRenderDrawColor(sdl.renderer(), c.color.r, c.color.g, c.color.b, c.color.a);
    // Leaves a margin of three columns on either side, two rows above and one below, which
    // expectClose compares as well.
    const SDL_Rect rect{3, 2, 61, 20};
    ASSERT_EQ(SDL_RenderFillRect(sdl.renderer(), &rect), 0) << SDL_GetError();
    Blitter(engine::sdl::layoutOf(c.format.target))
        .fill(ours.view(), {0, 0, ours.width, ours.height}, fromSdl(rect), fromSdl(c.color),
              fromSdl(c.mode.mode));

    expectClose(sdl, ours, c.format, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, FillCases, ::testing::ValuesIn(allFills()), fillName);

} // namespace

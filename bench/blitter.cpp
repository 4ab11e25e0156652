// The blitter drawing 1:1 into a 768 by 1024 XRGB frame in memory, side by side with SDL's
// software renderer drawing the same into a surface of that format (`.../Sdl`: textures
// made once, SDL_RenderCopy or SDL_RenderFillRect, SDL_RenderFlush inside the timed loop).
//
//   taskset -c 3 bench_blitter --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// OpaqueFrame: a whole-frame opaque picture copied. AlphaPicture: a 400 by 600 picture with
// clear surroundings, an opaque body and soft edges, blended plain or tinted and faded,
// pixel by pixel or along its alpha runs (`/Runs:1`).
// Particles: 10,000 soft dots of 8 to 24 pixels, each tinted and faded its own way, added or
// blended. Fill: the whole frame under a translucent colour, or cleared. `/Portable` is the
// loop every CPU without SSE2 (ARM) runs.

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "platform/canvas/Blitter.h"
#include "platform/sdl/SdlBlendMode.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::canvas::Blitter;
using engine::canvas::ConstPixelView;
using engine::canvas::PixelView;
using engine::sdl::fromSdl;

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
// Despite its name this format takes 32 bits a pixel, with the top byte unused, so it fits the
// same 32-bit words as the ARGB pictures.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;
constexpr Uint32 kAlphaFormat = SDL_PIXELFORMAT_ARGB8888; // the frame's channel places
// White at full alpha leaves a source's colours and alpha as they are.
constexpr SDL_Color kPlain{255, 255, 255, 255};

// Owns its pixels row by row without gaps, all zero (clear black) at first. The views only point
// into px, so they must not outlive the picture.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> px;

    Picture(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * h) {}
    ConstPixelView view() const { return {px.data(), width, width, height}; }
    PixelView view() { return {px.data(), width, width, height}; }
    SDL_Rect rect() const { return {0, 0, width, height}; }
};

// Each part must be within 0 to 255, or its high bits spill into the next channel. argb(255, 1, 2,
// 3) gives 0xFF010203.
std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

Picture opaqueFrame() {
    Picture p(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The gradients wrap every 256 pixels: at x = 300, y = 10 red is 44, green 10 and blue
            // 310 & 255 = 54.
            p.px[static_cast<std::size_t>(y) * kWidth + x] =
                argb(255, x & 0xff, y & 0xff, (x + y) & 0xff);
        }
    }
    return p;
}

// A figure as the game's pictures are: clear around an opaque ellipse with soft edges.
Picture figure(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel centres are scaled so that the ellipse's rim lies at distance 1 from the
            // middle, whatever the width and height.
            const float dx = (static_cast<float>(x) + 0.5f - w / 2.f) / (w / 2.f);
            const float dy = (static_cast<float>(y) + 0.5f - h / 2.f) / (h / 2.f);
            // The alpha climbs from 0 at the rim to full at 1/40 of the radius inside it: 5 pixels
            // at the sides of a picture 400 wide. In its middle row the first pixel lies at
            // 0.9975, which gives an edge of 0.1 and an alpha of 25.
            const float edge = (1.f - std::sqrt(dx * dx + dy * dy)) * 40.f;
            const auto a = static_cast<std::uint32_t>(std::clamp(edge, 0.f, 1.f) * 255.f);
            p.px[static_cast<std::size_t>(y) * w + x] =
                argb(a, 200, (x * 255 / w) & 0xff, (y * 255 / h) & 0xff);
        }
    }
    return p;
}

// A white disc whose alpha falls evenly from the middle to the rim; being white, it takes its
// colour from the tint alone. At size 8 pixel (3,3) lies 0.177 of the radius out and gets 209,
// while the corner lies beyond the rim and is held at 0.
Picture dot(int size) {
    Picture p(size, size);
    const float c = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            p.px[static_cast<std::size_t>(y) * size + x] =
                argb(static_cast<std::uint32_t>(255.f * std::max(0.f, 1.f - d)), 255, 255, 255);
        }
    }
    return p;
}

// `at` is the top left corner of the dot, and `size` also selects its picture.
struct Particle {
    int size;
    SDL_Point at;
    SDL_Color tint;
};

// The dot pictures and the list of where and how to draw them. The picture for a size is at index
// size - 8, so both the first size here and the range picked below are tied to that offset.
struct Particles {
    std::vector<Picture> dots; // sizes 8 to 24
    std::vector<Particle> list;

    Particles() {
        for (int s = 8; s <= 24; ++s) {
            dots.push_back(dot(s));
        }
        // The fixed seed gives the same list in every run, so the blitter and SDL draw the same
        // dots.
        std::minstd_rand rng(7);
        const auto pick = [&rng](int n) { return static_cast<int>(rng() % n); };
        for (int i = 0; i < 10000; ++i) {
            const int size = 8 + pick(17);
            // Braces evaluate the picks from left to right, so reordering them changes the whole
            // list. A dot of size 8 gets x from -8 to 767, so some dots hang over the frame's
            // edges and need clipping. Tints run from 155 to 255, alphas from 40 to 255.
            list.push_back(
                {size,
                 {pick(kWidth + size) - size, pick(kHeight + size) - size},
                 {static_cast<Uint8>(155 + pick(101)), static_cast<Uint8>(155 + pick(101)),
                  static_cast<Uint8>(155 + pick(101)), static_cast<Uint8>(40 + pick(216))}});
        }
    }
};

// Built at the first call and shared from then on; the benchmarks call it ahead of their timed
// loops, so the building is not measured.
const Particles& particles() {
    static const Particles p;
    return p;
}

// A target surface for SDL's software renderer and textures made on it.
class SdlFrame {
public:
    // If the surface cannot be made the renderer stays null too, and neither deleter is then
    // called.
    SdlFrame()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, kFrameFormat),
                    SDL_FreeSurface),
          m_renderer(m_surface ? SDL_CreateSoftwareRenderer(m_surface.get()) : nullptr,
                     SDL_DestroyRenderer) {}
    // The body runs before the members are destroyed, so the textures go while their renderer is
    // still there.
    ~SdlFrame() {
        for (SDL_Texture* t : m_textures) {
            SDL_DestroyTexture(t);
        }
    }
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;

    SDL_Renderer* renderer() const { return m_renderer.get(); }

    // Copies the picture into a new texture, so a temporary picture will do. Its 32-bit pixels
    // must already be laid out as `format` says. The frame keeps ownership of the texture; the
    // result is null when SDL cannot create it.
    SDL_Texture* texture(const Picture& p, Uint32 format, SDL_BlendMode mode) {
        SDL_Texture* t = SDL_CreateTexture(m_renderer.get(), format, SDL_TEXTUREACCESS_STATIC,
                                           p.width, p.height);
        if (t) {
            SDL_UpdateTexture(t, nullptr, p.px.data(), p.width * 4);
            SDL_SetTextureBlendMode(t, mode);
            m_textures.push_back(t);
        }
        return t;
    }

private:
    // The order matters: the renderer draws into the surface, and members are destroyed in
    // reverse, so it goes first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_renderer;
    std::vector<SDL_Texture*> m_textures;
};

// Call after the timed loop, when the iteration count is final; the report then shows pixels per
// second.
void pixelsPerIteration(benchmark::State& state, std::int64_t pixels) {
    state.SetItemsProcessed(state.iterations() * pixels);
}

// Reads the first argument, so blitter benchmarks must register Portable first.
Blitter::Kernel kernelOf(const benchmark::State& state) {
    return state.range(0) ? Blitter::Kernel::Portable : Blitter::Kernel::Best;
}

void BM_OpaqueFrame(benchmark::State& state) {
    const Picture source = opaqueFrame();
    Picture frame(kWidth, kHeight);
    const Blitter blitter(engine::sdl::layoutOf(kFrameFormat), kernelOf(state));
    for (auto _ : state) {
        blitter.blit(frame.view(), fromSdl(frame.rect()), source.view(), fromSdl(source.rect()),
                     {0, 0}, true, fromSdl(kPlain), engine::BlendMode::Blend);
        // Makes the compiler treat the pixels as used, so that it cannot drop the drawing.
        benchmark::DoNotOptimize(frame.px.data());
    }
    pixelsPerIteration(state, std::int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_OpaqueFrame)->ArgName("Portable")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OpaqueFrameSdl(benchmark::State& state) {
    SdlFrame sdl;
    // Left to blend, as textures are by default, SDL converts every pixel; without
    // blending it copies rows.
    SDL_Texture* t = sdl.texture(opaqueFrame(), kFrameFormat,
                                 state.range(0) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(sdl.renderer(), t, nullptr, nullptr);
        // SDL may only queue the copy; without the flush the loop could time the queueing instead
        // of the drawing.
        SDL_RenderFlush(sdl.renderer());
    }
    pixelsPerIteration(state, std::int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_OpaqueFrameSdl)->ArgName("Blend")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Scales red by 230/255, green by 200/255, leaves blue alone and brings alpha to 180/255, about 71
// %.
const SDL_Color kTintFaded{230, 200, 255, 180};

void BM_AlphaPicture(benchmark::State& state) {
    const Picture source = figure(400, 600);
    Picture frame(kWidth, kHeight);
    const Blitter blitter(engine::sdl::layoutOf(kFrameFormat), kernelOf(state));
    const SDL_Color tint = state.range(1) ? kTintFaded : kPlain;
    // The runs are found once, ahead of the loop, so the timing leaves out the cost of finding
    // them. Without the argument an empty set is passed.
    const engine::canvas::AlphaRuns runs =
        state.range(2) ? engine::canvas::AlphaRuns::of(source.view(), blitter.layout())
                       : engine::canvas::AlphaRuns{};
    for (auto _ : state) {
        // The position centres the picture: (768 - 400) / 2 = 184 and (1024 - 600) / 2 = 212. The
        // frame is not cleared between iterations, so each one blends over the last.
        blitter.blit(frame.view(), fromSdl(frame.rect()), source.view(), fromSdl(source.rect()),
                     {184, 212}, false, fromSdl(tint), engine::BlendMode::Blend, &runs);
        benchmark::DoNotOptimize(frame.px.data());
    }
    // Counts the picture's whole area, its clear pixels included.
    pixelsPerIteration(state, 400 * 600);
}
// All eight combinations; the values in Args follow the order of the names, which is how range(0)
// to range(2) read them.
BENCHMARK(BM_AlphaPicture)
    ->ArgNames({"Portable", "Tinted", "Runs"})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_AlphaPictureSdl(benchmark::State& state) {
    SdlFrame sdl;
    SDL_Texture* t = sdl.texture(figure(400, 600), kAlphaFormat, SDL_BLENDMODE_BLEND);
    const SDL_Color tint = state.range(0) ? kTintFaded : kPlain;
    // The tint is kept by the texture, so setting it once covers every iteration.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    const SDL_Rect to{184, 212, 400, 600};
    for (auto _ : state) {
        SDL_RenderCopy(sdl.renderer(), t, nullptr, &to);
        SDL_RenderFlush(sdl.renderer());
    }
    pixelsPerIteration(state, 400 * 600);
}
BENCHMARK(BM_AlphaPictureSdl)->ArgName("Tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// `arg` is the position of the Blend argument, which is 1 for the blitter's benchmark and 0 for
// SDL's, as that one has no Portable argument.
SDL_BlendMode particleMode(const benchmark::State& state, int arg) {
    return state.range(arg) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

void BM_Particles(benchmark::State& state) {
    const Particles& ps = particles();
    Picture frame(kWidth, kHeight);
    const Blitter blitter(engine::sdl::layoutOf(kFrameFormat), kernelOf(state));
    const SDL_BlendMode mode = particleMode(state, 1);
    const SDL_Rect clip = frame.rect();
    for (auto _ : state) {
        for (const Particle& p : ps.list) {
            // Sizes 8 to 24 map to indices 0 to 16.
            const Picture& d = ps.dots[static_cast<std::size_t>(p.size - 8)];
            blitter.blit(frame.view(), fromSdl(clip), d.view(), fromSdl(d.rect()), fromSdl(p.at),
                         false, fromSdl(p.tint), fromSdl(mode));
        }
        benchmark::DoNotOptimize(frame.px.data());
    }
    // One iteration draws the whole list, so the time per particle is the reported time divided by
    // this count: 5000 microseconds would mean 0.5 each.
    state.counters["particles"] = static_cast<double>(ps.list.size());
}
BENCHMARK(BM_Particles)
    ->ArgNames({"Portable", "Blend"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_ParticlesSdl(benchmark::State& state) {
    const Particles& ps = particles();
    SdlFrame sdl;
    std::vector<SDL_Texture*> textures;
    // One texture per size, made ahead of the timed loop and in the order of the dots, so the same
    // size - 8 index works.
    for (const Picture& d : ps.dots) {
        textures.push_back(sdl.texture(d, kAlphaFormat, particleMode(state, 0)));
    }
    for (auto _ : state) {
        for (const Particle& p : ps.list) {
            SDL_Texture* t = textures[static_cast<std::size_t>(p.size - 8)];
            // Dots of one size share a texture, so the tint and alpha must be set again before
            // every copy.
            SDL_SetTextureColorMod(t, p.tint.r, p.tint.g, p.tint.b);
            SDL_SetTextureAlphaMod(t, p.tint.a);
            const SDL_Rect to{p.at.x, p.at.y, p.size, p.size};
            SDL_RenderCopy(sdl.renderer(), t, nullptr, &to);
        }
        SDL_RenderFlush(sdl.renderer());
    }
    state.counters["particles"] = static_cast<double>(ps.list.size());
}
BENCHMARK(BM_ParticlesSdl)->ArgName("Blend")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

const SDL_Color kLayer{250, 220, 240, 100};

// Without blending the colour, alpha and all, replaces what is there; with it kLayer's alpha of
// 100 covers about 39 %.
SDL_BlendMode fillMode(const benchmark::State& state, int arg) {
    return state.range(arg) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void BM_Fill(benchmark::State& state) {
    Picture frame(kWidth, kHeight);
    const Blitter blitter(engine::sdl::layoutOf(kFrameFormat), kernelOf(state));
    const SDL_BlendMode mode = fillMode(state, 1);
    for (auto _ : state) {
        // The area to fill and the clip are both the whole frame, so nothing is cut off.
        blitter.fill(frame.view(), fromSdl(frame.rect()), fromSdl(frame.rect()), fromSdl(kLayer),
                     fromSdl(mode));
        benchmark::DoNotOptimize(frame.px.data());
    }
    pixelsPerIteration(state, std::int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_Fill)
    ->ArgNames({"Portable", "Clear"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_FillSdl(benchmark::State& state) {
    SdlFrame sdl;
    // The mode and colour stay with the renderer, so they are set once; the null rectangle below
    // fills the whole target.
    SDL_SetRenderDrawBlendMode(sdl.renderer(), fillMode(state, 0));
    SDL_SetRenderDrawColor(sdl.renderer(), kLayer.r, kLayer.g, kLayer.b, kLayer.a);
    for (auto _ : state) {
        SDL_RenderFillRect(sdl.renderer(), nullptr);
        SDL_RenderFlush(sdl.renderer());
    }
    pixelsPerIteration(state, std::int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_FillSdl)->ArgName("Clear")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

#endif

// Stands outside the SDL condition, so a build without SDL still has a main, with no benchmarks
// registered here.
BENCHMARK_MAIN();

// Turned pictures drawn blended straight into a 768 by 1024 XRGB frame in memory, against
// SDL's software renderer drawing the same into a surface of the same size, on one core.
//
//   taskset -c 3 bench_raster --benchmark_repetitions=5
//
//   BM_Strands*    124 strand pictures of 30 by 300 pixels with soft edges and tips, each
//                  turned its own way across the head, as under the hair salon's dryer:
//                  `Raster` through SoftwareRaster::drawTriangles, `Sdl` SDL_RenderCopyExF.
//                  Target: well under 3 ms.
//   BM_Particles*  10,000 soft dots of 8 to 24 pixels, each turned, tinted and faded its own
//                  way, added or blended, in one call: `Raster` drawTriangles, `Sdl`
//                  SDL_RenderGeometry. Target: well under 8 ms.
//   *RasterSmooth  the same drawn by drawTriangles sampling bilinearly, as a picture whose
//                  scale quality is linear is drawn.
// SDL's runs flush inside the timed loop, so its drawing is counted.

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "platform/canvas/PixelBlend.h"
#include "platform/canvas/SoftwareRaster.h"
#include "platform/sdl/SdlBlendMode.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using engine::canvas::PixelLayout;
using engine::canvas::RasterVertex;
using engine::canvas::SoftwareRaster;
using engine::sdl::fromSdl;

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
constexpr float kPi = 3.14159265f;

// A picture with alpha in the frame's own layout.
struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
};

// A strand: clear at its sides, solid in the middle, tapering to a clear tip.
Picture strand() {
    const PixelLayout l = engine::sdl::layoutOf(kFormat);
    Picture p{30, 300, std::vector<std::uint32_t>(30 * 300)};
    for (int y = 0; y < 300; ++y) {
        const float half = 13.f * std::min(1.f, static_cast<float>(300 - y) / 60.f);
        for (int x = 0; x < 30; ++x) {
            const float edge = half - std::fabs(static_cast<float>(x) + 0.5f - 15.f);
            const auto a = static_cast<std::uint32_t>(std::clamp(edge * 96.f, 0.f, 255.f));
            p.pixels[static_cast<std::size_t>(y * 30 + x)] = l.pack(120 + x, 70 + y / 10, 40, a);
        }
    }
    return p;
}

// A round soft white dot.
Picture dot() {
    const PixelLayout l = engine::sdl::layoutOf(kFormat);
    Picture p{32, 32, std::vector<std::uint32_t>(32 * 32)};
    for (int i = 0; i < 32 * 32; ++i) {
        const float d =
            std::hypot(static_cast<float>(i % 32) - 15.5f, static_cast<float>(i / 32) - 15.5f) /
            16.f;
        p.pixels[static_cast<std::size_t>(i)] =
            l.pack(255, 255, 255, static_cast<std::uint32_t>(255.f * std::max(0.f, 1.f - d)));
    }
    return p;
}

// Where each picture goes: centre, size, turn (degrees) and colour.
struct Placement {
    float x, y, w, h, degrees;
    SDL_Color color;
};

std::vector<Placement> strands() {
    std::vector<Placement> out;
    std::mt19937 random(19);
    std::uniform_real_distribution<float> turn(-35.f, 35.f);
    for (int i = 0; i < 124; ++i) {
        const float x = 150.f + static_cast<float>(i % 31) * 15.5f;
        const float y = 320.f + static_cast<float>(i / 31) * 110.f;
        out.push_back({x, y, 30.f, 300.f, turn(random), {255, 255, 255, 255}});
    }
    return out;
}

std::vector<Placement> particles() {
    std::vector<Placement> out;
    std::mt19937 random(10000);
    std::uniform_real_distribution<float> x(0.f, kWidth), y(0.f, kHeight), size(8.f, 24.f),
        turn(0.f, 360.f);
    std::uniform_int_distribution<int> channel(40, 255);
    for (int i = 0; i < 10000; ++i) {
        const float s = size(random);
        const auto c = [&] { return static_cast<Uint8>(channel(random)); };
        out.push_back({x(random), y(random), s, s, turn(random), {c(), c(), c(), c()}});
    }
    return out;
}

// The four corners of a placement, clockwise from the top left, and its texture
// coordinates (0 to 1).
std::array<SDL_Vertex, 4> corners(const Placement& p) {
    const float a = p.degrees * kPi / 180.f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float xs[4] = {-p.w / 2, p.w / 2, p.w / 2, -p.w / 2};
    const float ys[4] = {-p.h / 2, -p.h / 2, p.h / 2, p.h / 2};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    std::array<SDL_Vertex, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = {{p.x + xs[i] * cs - ys[i] * sn, p.y + xs[i] * sn + ys[i] * cs},
                  p.color,
                  {us[i], vs[i]}};
    }
    return out;
}

// Every placement as two triangles, for SDL or for the raster (texture coordinates in
// the picture's pixels).
struct Mesh {
    std::vector<SDL_Vertex> sdl;
    std::vector<RasterVertex> raster;
    std::vector<int> indices;

    Mesh(const std::vector<Placement>& placements, const Picture& picture) {
        for (const Placement& p : placements) {
            const int first = static_cast<int>(sdl.size());
            for (const SDL_Vertex& v : corners(p)) {
                sdl.push_back(v);
                raster.push_back({v.position.x, v.position.y,
                                  v.tex_coord.x * static_cast<float>(picture.width),
                                  v.tex_coord.y * static_cast<float>(picture.height), v.color.r,
                                  v.color.g, v.color.b, v.color.a});
            }
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
};

// The frame in memory, a soft background over it.
struct Frame {
    std::vector<std::uint32_t> pixels;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Frame() : pixels(static_cast<std::size_t>(kWidth) * kHeight) {
        const PixelLayout l = engine::sdl::layoutOf(kFormat);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels[static_cast<std::size_t>(y) * kWidth + x] =
                    l.pack(200 - y / 8, 160 + x / 8, 180, 255);
            }
        }
        surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kWidth * 4,
                                                     kFormat);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Frame() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    engine::canvas::PixelView view() { return {pixels.data(), kWidth, kWidth, kHeight}; }
    SDL_Texture* texture(const Picture& p, SDL_BlendMode mode) const {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, mode);
        return t;
    }
};

void drawRaster(benchmark::State& state, const Picture& picture, const Mesh& mesh,
                SDL_BlendMode mode, bool smooth = false) {
    Frame frame;
    const SoftwareRaster raster(engine::sdl::layoutOf(kFormat));
    const engine::canvas::ConstPixelView source{picture.pixels.data(), picture.width, picture.width,
                                                picture.height};
    for (auto _ : state) {
        raster.drawTriangles(frame.view(), {0, 0, kWidth, kHeight}, &source, false,
                             mesh.raster.data(), static_cast<int>(mesh.raster.size()),
                             mesh.indices.data(), static_cast<int>(mesh.indices.size()),
                             fromSdl(mode), nullptr, smooth);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

void BM_StrandsRaster(benchmark::State& state) {
    drawRaster(state, strand(), Mesh(strands(), strand()), SDL_BLENDMODE_BLEND);
}
BENCHMARK(BM_StrandsRaster)->Unit(benchmark::kMillisecond);

void BM_StrandsRasterSmooth(benchmark::State& state) {
    drawRaster(state, strand(), Mesh(strands(), strand()), SDL_BLENDMODE_BLEND, true);
}
BENCHMARK(BM_StrandsRasterSmooth)->Unit(benchmark::kMillisecond);

void BM_StrandsSdl(benchmark::State& state) {
    Frame frame;
    SDL_Texture* texture = frame.texture(strand(), SDL_BLENDMODE_BLEND);
    const std::vector<Placement> placements = strands();
    for (auto _ : state) {
        for (const Placement& p : placements) {
            const SDL_FRect box{p.x - p.w / 2, p.y - p.h / 2, p.w, p.h};
            SDL_RenderCopyExF(frame.renderer, texture, nullptr, &box, p.degrees, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderFlush(frame.renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_StrandsSdl)->Unit(benchmark::kMillisecond);

void BM_ParticlesRaster(benchmark::State& state, SDL_BlendMode mode) {
    drawRaster(state, dot(), Mesh(particles(), dot()), mode);
}
BENCHMARK_CAPTURE(BM_ParticlesRaster, Add, SDL_BLENDMODE_ADD)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParticlesRaster, Blend, SDL_BLENDMODE_BLEND)->Unit(benchmark::kMillisecond);

void BM_ParticlesRasterSmooth(benchmark::State& state, SDL_BlendMode mode) {
    drawRaster(state, dot(), Mesh(particles(), dot()), mode, true);
}
BENCHMARK_CAPTURE(BM_ParticlesRasterSmooth, Add, SDL_BLENDMODE_ADD)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParticlesRasterSmooth, Blend, SDL_BLENDMODE_BLEND)
    ->Unit(benchmark::kMillisecond);

void BM_ParticlesSdl(benchmark::State& state, SDL_BlendMode mode) {
    Frame frame;
    SDL_Texture* texture = frame.texture(dot(), mode);
    const Mesh mesh(particles(), dot());
    for (auto _ : state) {
        SDL_RenderGeometry(frame.renderer, texture, mesh.sdl.data(),
                           static_cast<int>(mesh.sdl.size()), mesh.indices.data(),
                           static_cast<int>(mesh.indices.size()));
        SDL_RenderFlush(frame.renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK_CAPTURE(BM_ParticlesSdl, Add, SDL_BLENDMODE_ADD)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParticlesSdl, Blend, SDL_BLENDMODE_BLEND)->Unit(benchmark::kMillisecond);

} // namespace

#endif

BENCHMARK_MAIN();

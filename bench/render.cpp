// The software renderer drawing the title screen offscreen at 768 by 1024 on one core.
//
//   bench_render --benchmark_counters_tabular=true
//
// `BM_TitleScreenFrame/Rgba` is one whole frame (tick and draw); `BM_TitleScreenDrawOnly` the
// draw alone. Target: at most 8 ms a frame. `BM_TitleScreenFrame/Xrgb` draws into an XRGB
// surface, as a window's usually is, and `BM_TitleScreenFramePlain` the same frames drawn
// there by a plain SDL2 program (PlainDrawer.h); `BM_TitleScreenFrameSpaced` the XRGB frames 16 ms
// apart, as a window draws them. `BM_TenThousandParticles` steps and draws 10,000
// soft dots of 8 to 24 pixels over the whole XRGB frame, unturned or each turned its own way.
// `BM_MovingParticles` 1,000 of them turned and moving over an opaque backdrop, with the kept
// picture on and off (every frame drawn whole): keeping must not cost more than it saves.

#include "ReusedFixture.h"

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "PlainDrawer.h"

#include "app/HostEntry.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/PngEncoder.h"
#include "engine/textures/TextureCache.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The game launched on the placeholder pack and played to the title screen.
struct TitleScreen {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;

    explicit TitleScreen(Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        engine::Platform platform;
        platform.assetPaths = {SALON_BENCH_ASSETS};
        engine = std::make_unique<engine::Engine>(std::move(platform));
        engine->log().addSink([](const std::string&) {});
        resetHostEntry();
        rendererInit(768, 1024);
        engine::Director& director = engine->director();
        director.mainLoop();
        // The play button, in view pixels (y down).
        director.queueTouches(engine::TouchPhase::Began, {{0, {398.f, 1024.f - 236.f}}});
        director.mainLoop();
        director.queueTouches(engine::TouchPhase::Ended, {{0, {398.f, 1024.f - 236.f}}});
        for (int i = 0; i < 180; ++i) {
            director.mainLoop();
        }
        canvas = std::make_unique<engine::sdl::OffscreenCanvas>(768, 1024, format);
    }
    ~TitleScreen() {
        canvas.reset();
        engine.reset();
        resetHostEntry();
    }
    engine::Node* scene() { return engine->director().getRunningScene(); }
    // One frame ticked and drawn.
    void frame() {
        engine->director().mainLoop();
        canvas->renderer().drawScene(scene());
        SDL_RenderFlush(canvas->renderer().sdlRenderer());
    }
};

// How much of the last frame came from the picture the renderer keeps of unchanged drawing.
void reuseCounters(benchmark::State& state, const engine::sdl::SdlRenderer& renderer) {
    state.counters["commands"] = static_cast<double>(renderer.lastCommandCount());
    state.counters["reused"] = static_cast<double>(renderer.lastReusedCommands());
}

bench::ReusedFixture<TitleScreen> g_title;

TitleScreen& titleScreen(const std::string& key, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    return g_title.get(key, [format] { return std::make_unique<TitleScreen>(format); });
}

void BM_TitleScreenFrame(benchmark::State& state, Uint32 format) {
    TitleScreen& title = titleScreen("frame-" + std::to_string(format), format);
    const std::uint64_t copies = title.canvas->renderer().textures().scaledCopies();
    for (auto _ : state) {
        title.frame();
    }
    reuseCounters(state, title.canvas->renderer());
    // Resampled copies made a frame: pictures drawn at sizes no longer kept.
    state.counters["resampled"] = benchmark::Counter(
        static_cast<double>(title.canvas->renderer().textures().scaledCopies() - copies),
        benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_TitleScreenFrame, Rgba, SDL_PIXELFORMAT_RGBA32)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenFrame, Xrgb, SDL_PIXELFORMAT_RGB888)->Unit(benchmark::kMillisecond);

// The same frames drawn by a plain SDL2 program into the XRGB surface, for the ratio.
// The same frames 16 ms apart, as a window at 60 fps draws them: caches and clocks are
// cold again at every frame, which the back-to-back frames above hide.
void BM_TitleScreenFrameSpaced(benchmark::State& state) {
    TitleScreen& title =
        titleScreen("frame-" + std::to_string(SDL_PIXELFORMAT_RGB888), SDL_PIXELFORMAT_RGB888);
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        state.ResumeTiming();
        title.frame();
    }
    reuseCounters(state, title.canvas->renderer());
}
BENCHMARK(BM_TitleScreenFrameSpaced)->Unit(benchmark::kMillisecond)->Iterations(360);

void BM_TitleScreenFramePlain(benchmark::State& state) {
    TitleScreen& title = titleScreen("plain", SDL_PIXELFORMAT_RGB888);
    bench::PlainDrawer plain(title.canvas->renderer().sdlRenderer(), 1024);
    for (auto _ : state) {
        title.engine->director().mainLoop();
        plain.draw(title.scene());
    }
}
BENCHMARK(BM_TitleScreenFramePlain)->Unit(benchmark::kMillisecond);

void BM_TitleScreenDrawOnly(benchmark::State& state) {
    TitleScreen& title = titleScreen("draw-only");
    for (auto _ : state) {
        title.canvas->renderer().drawScene(title.scene());
        SDL_RenderFlush(title.canvas->renderer().sdlRenderer());
    }
    reuseCounters(state, title.canvas->renderer());
}
BENCHMARK(BM_TitleScreenDrawOnly)->Unit(benchmark::kMillisecond);

// `count` soft dots, turned or not, stepped and drawn a frame an iteration; over an opaque
// backdrop when `backdrop`, with the kept picture on unless `whole`.
void particleFrames(benchmark::State& state, int count, bool turned, bool backdrop, bool whole) {
    // One engine at a time: the title screens kept for their benchmarks go first.
    g_title.drop();
    engine::Engine engine{engine::Platform{}};
    engine.log().addSink([](const std::string&) {});
    engine::Director& director = engine.director();
    director.setFrameSize({768.f, 1024.f});
    director.setDesignResolutionSize(768.f, 1024.f, engine::ResolutionPolicy::ShowAll);
    // A 32 by 32 soft white dot.
    std::vector<std::uint8_t> dot(32 * 32 * 4, 255);
    for (int i = 0; i < 32 * 32; ++i) {
        const float d =
            std::hypot(static_cast<float>(i % 32) - 15.5f, static_cast<float>(i / 32) - 15.5f) /
            16.f;
        dot[static_cast<std::size_t>(i) * 4 + 3] =
            static_cast<std::uint8_t>(255.f * std::max(0.f, 1.f - d));
    }
    engine::ParticleConfig c;
    c.maxParticles = count;
    c.particleLifespan = 1000.f;
    c.sourcePosition = {384.f, 512.f};
    c.sourcePositionVariance = {384.f, 512.f};
    c.speed = 5.f;
    c.angleVariance = 180.f;
    c.startParticleSize = 16.f;
    c.startParticleSizeVariance = 8.f;
    c.startColor = {1.f, 0.9f, 0.8f, 0.7f};
    c.finishColor = c.startColor;
    c.rotationStartVariance = turned ? 180.f : 0.f;
    c.rotationEnd = 0.f;
    c.rotationEndVariance = turned ? 180.f : 0.f;
    c.blendFunc = {0x302, 0x303};
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(c);
    system->setTexture(
        engine.textureCache().addImageData("dot", engine::PngEncoder::encodeRgba(32, 32, dot)));
    system->setEmissionRate(1e9f);
    engine::Scene* scene = engine::Scene::create();
    if (backdrop) {
        // An opaque picture the size of the frame, not plain: a gradient.
        std::vector<std::uint8_t> back(768 * 1024 * 4, 255);
        for (int i = 0; i < 768 * 1024; ++i) {
            back[static_cast<std::size_t>(i) * 4] = static_cast<std::uint8_t>(i % 768 / 3);
            back[static_cast<std::size_t>(i) * 4 + 1] = static_cast<std::uint8_t>(i / 768 / 4);
        }
        engine::Sprite* sprite =
            engine::Sprite::createWithTexture(engine.textureCache().addImageData(
                "backdrop", engine::PngEncoder::encodeRgba(768, 1024, back)));
        sprite->setPosition(384.f, 512.f);
        scene->addChild(sprite);
    }
    scene->addChild(system);
    director.runWithScene(scene);
    director.mainLoop(engine::Director::kDefaultInterval);
    engine::sdl::OffscreenCanvas canvas(768, 1024, SDL_PIXELFORMAT_RGB888);
    canvas.renderer().setRetained(!whole);
    for (auto _ : state) {
        director.mainLoop(engine::Director::kDefaultInterval);
        canvas.renderer().drawScene(scene);
        SDL_RenderFlush(canvas.renderer().sdlRenderer());
    }
    state.counters["particles"] = static_cast<double>(system->particles().count);
}
void BM_TenThousandParticles(benchmark::State& state, bool turned) {
    particleFrames(state, engine::ParticleConfig::kMaxParticlesLimit, turned, false, false);
}
BENCHMARK_CAPTURE(BM_TenThousandParticles, Unturned, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TenThousandParticles, Turned, true)->Unit(benchmark::kMillisecond);

void BM_MovingParticles(benchmark::State& state, bool whole) {
    particleFrames(state, 1000, true, true, whole);
}
BENCHMARK_CAPTURE(BM_MovingParticles, Kept, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MovingParticles, Whole, true)->Unit(benchmark::kMillisecond);

} // namespace

#endif

int main(int argc, char** argv) {
#ifdef SALON_HAVE_SDL
    return bench::runThenDrop(argc, argv, [] { g_title.drop(); });
#else
    return bench::runThenDrop(argc, argv, [] {});
#endif
}

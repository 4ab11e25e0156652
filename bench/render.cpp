// The software renderer drawing the title screen offscreen at 768 by 1024 on one core.
//
//   bench_render --benchmark_counters_tabular=true
//
// `BM_TitleScreenFrame/Rgba` is one whole frame (tick and draw); `BM_TitleScreenDrawOnly` the
// draw alone. Target: at most 8 ms a frame. `BM_TitleScreenFrame/Xrgb` draws into an XRGB
// surface, as a window's usually is.

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "app/HostEntry.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <memory>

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
};

void BM_TitleScreenFrame(benchmark::State& state, Uint32 format) {
    TitleScreen title(format);
    for (auto _ : state) {
        title.engine->director().mainLoop();
        title.canvas->renderer().drawScene(title.scene());
        SDL_RenderFlush(title.canvas->renderer().sdlRenderer());
    }
}
BENCHMARK_CAPTURE(BM_TitleScreenFrame, Rgba, SDL_PIXELFORMAT_RGBA32)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenFrame, Xrgb, SDL_PIXELFORMAT_RGB888)->Unit(benchmark::kMillisecond);

void BM_TitleScreenDrawOnly(benchmark::State& state) {
    TitleScreen title;
    for (auto _ : state) {
        title.canvas->renderer().drawScene(title.scene());
        SDL_RenderFlush(title.canvas->renderer().sdlRenderer());
    }
}
BENCHMARK(BM_TitleScreenDrawOnly)->Unit(benchmark::kMillisecond);

} // namespace

#endif

BENCHMARK_MAIN();

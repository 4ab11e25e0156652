// Scene transitions and grid effects drawn by the software renderer offscreen at 768 by
// 1024 on one core: every frame of each transition (title screen to activity select) and
// of each grid effect on the title screen's layer, ticked and drawn.
//
//   bench_transitions --benchmark_counters_tabular=true
//
// `mean_ms` is the mean frame, `worst_ms` the slowest frame seen. Target: the costliest
// transition and grid effect under 8 ms a frame. `BM_PlainReplace` is the same second of
// the activity select screen's opening without a transition: its frames are part of every
// transition's, and of its last one. `/Rgba` draws into an RGBA surface (as the runner's
// pictures), `/Xrgb` into XRGB, as a window's usually is.

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "app/HostEntry.h"
#include "app/TransitionDemo.h"
#include "engine/Engine.h"
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/transitions/TransitionScene.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "screens/HelloWorld.h"
#include "screens/LevelScreen.h"
#include "toolkit/QelNavigation.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// The game launched on the placeholder pack, on its title screen.
struct Stage {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;

    explicit Stage(Uint32 format) {
        engine::Platform platform;
        platform.assetPaths = {SALON_BENCH_ASSETS};
        engine = std::make_unique<engine::Engine>(std::move(platform));
        engine->log().addSink([](const std::string&) {});
        resetHostEntry();
        rendererInit(768, 1024);
        director().mainLoop();
        canvas = std::make_unique<engine::sdl::OffscreenCanvas>(768, 1024, format);
        title();
    }
    ~Stage() {
        canvas.reset();
        engine.reset();
        resetHostEntry();
    }
    static engine::Director& director() { return engine::Engine::current().director(); }
    // A fresh title screen that has played its opening.
    void title() {
        QelNavigation::presentView(HelloWorld::scene());
        for (int i = 0; i < 150; ++i) {
            director().mainLoop();
        }
    }
    // One frame, ticked and drawn; returns its milliseconds.
    double frame() {
        const auto start = std::chrono::steady_clock::now();
        director().mainLoop();
        canvas->renderer().drawScene(director().getRunningScene());
        SDL_RenderFlush(canvas->renderer().sdlRenderer());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }
};

// Frame times of one benchmark: the mean and the slowest.
struct Frames {
    double total = 0.0;
    double worst = 0.0;
    long count = 0;

    void add(double ms) {
        total += ms;
        worst = std::max(worst, ms);
        ++count;
    }
    void report(benchmark::State& state) const {
        state.counters["mean_ms"] = count ? total / static_cast<double>(count) : 0.0;
        state.counters["worst_ms"] = worst;
    }
};

void BM_Transition(benchmark::State& state, Uint32 format) {
    const int n = static_cast<int>(state.range(0));
    Stage stage(format);
    const auto running = [] {
        return dynamic_cast<engine::TransitionScene*>(Stage::director().getRunningScene());
    };
    const auto start = [&] {
        stage.title();
        QelNavigation::presentView(LevelScreen::scene(), n, TransitionDemo::kTransitionSeconds);
    };
    // Once untimed: the first frames make the offscreen targets and upload the pictures.
    start();
    stage.frame();
    while (running()) {
        stage.frame();
    }
    Frames frames;
    for (auto _ : state) {
        if (!running()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        frames.add(stage.frame());
    }
    state.SetLabel(TransitionDemo::transitionNames()[static_cast<std::size_t>(n)]);
    frames.report(state);
}

// The same second from the title screen to the activity select screen without a
// transition: what the new screen's own opening costs to draw, for comparison.
void BM_PlainReplace(benchmark::State& state, Uint32 format) {
    Stage stage(format);
    const auto start = [&] {
        stage.title();
        QelNavigation::presentView(LevelScreen::scene());
    };
    start();
    for (int i = 0; i < 62; ++i) {
        stage.frame();
    }
    Frames frames;
    int frame = 0;
    for (auto _ : state) {
        if (frame == 62) {
            state.PauseTiming();
            start();
            frame = 0;
            state.ResumeTiming();
        }
        frames.add(stage.frame());
        ++frame;
    }
    state.SetLabel("no transition");
    frames.report(state);
}

void BM_GridEffect(benchmark::State& state, Uint32 format) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Stage stage(format);
    engine::Node* layer = Stage::director().getRunningScene()->getChildren().front();
    // Once untimed, as for the transitions.
    layer->runAction(TransitionDemo::makeEffect(n));
    while (layer->numberOfRunningActions() > 0) {
        stage.frame();
    }
    Frames frames;
    for (auto _ : state) {
        if (layer->numberOfRunningActions() == 0) {
            state.PauseTiming();
            layer->runAction(TransitionDemo::makeEffect(n));
            state.ResumeTiming();
        }
        frames.add(stage.frame());
    }
    state.SetLabel(TransitionDemo::effectNames()[n]);
    frames.report(state);
}

void transitions(benchmark::internal::Benchmark* b) {
    b->DenseRange(0, 33)->Unit(benchmark::kMillisecond)->MinTime(0.5);
}
void effects(benchmark::internal::Benchmark* b) {
    b->DenseRange(0, 20)->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK_CAPTURE(BM_Transition, Rgba, SDL_PIXELFORMAT_RGBA32)->Apply(transitions);
BENCHMARK_CAPTURE(BM_Transition, Xrgb, SDL_PIXELFORMAT_RGB888)->Apply(transitions);
BENCHMARK_CAPTURE(BM_PlainReplace, Rgba, SDL_PIXELFORMAT_RGBA32)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK_CAPTURE(BM_PlainReplace, Xrgb, SDL_PIXELFORMAT_RGB888)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK_CAPTURE(BM_GridEffect, Rgba, SDL_PIXELFORMAT_RGBA32)->Apply(effects);
BENCHMARK_CAPTURE(BM_GridEffect, Xrgb, SDL_PIXELFORMAT_RGB888)->Apply(effects);

} // namespace

#endif

BENCHMARK_MAIN();

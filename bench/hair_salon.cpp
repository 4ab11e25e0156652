// The hair salon's worst frames on a 768 by 1024 window, one tool move (or touch) per
// iteration, on one core.
//   BM_Model*  the strand rules alone: box tests, cuts, clippings and depth changes over
//              the 124 strands;
//   BM_Scene*  one whole frame of the running scene with that touch: the handlers, the
//              sprites following the model, the clippings and sequences stepping (the
//              headless engine, so no drawing);
//   BM_Drawn*  the same frames drawn too, on the game's renderer into a 768 by 1024 XRGB
//              surface as a window's; /Whole with the kept picture off (every frame drawn
//              whole), to show what keeping it wins;
//   BM_FanRedepth*  the dryer fan's depth changes on the strand sprites, once per move
//              against once per strand placed below the dryer.
//
//   bench_hair_salon --benchmark_repetitions=9
//
// Target: each frame under 0.3 ms (2 % of a 1/60 s frame).

#include "activities/hair_salon/HairBlades.h"
#include "activities/hair_salon/HairClippings.h"
#include "activities/hair_salon/HairComb.h"
#include "activities/hair_salon/HairDryer.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairSalonTools.h"
#include "activities/hair_salon/HairSprites.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/VirtualClock.h"

#ifdef SALON_HAVE_SDL
#include "platform/sdl/OffscreenCanvas.h"
#endif

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr engine::Size kStrand{24.f, 316.f};
constexpr engine::Size kTip{20.f, 20.f};

// A finger sweeping the whole head row by row, 8 points a frame, from below the longest
// hair up to the crown: every strand is cut shorter at every row it meets.
std::vector<engine::Vec2> acrossTheHead() {
    std::vector<engine::Vec2> path;
    bool right = true;
    for (float y = 380.f; y <= 840.f; y += 20.f) {
        for (float x = 150.f; x <= 620.f; x += 8.f) {
            path.push_back({right ? x : 770.f - x, y});
        }
        right = !right;
    }
    return path;
}

// A diagonal stroke from the upper left of the head to the lower right and back.
std::vector<engine::Vec2> diagonal() {
    std::vector<engine::Vec2> path;
    for (int i = 0; i <= 120; ++i) {
        const float t = static_cast<float>(i) / 120.f;
        path.push_back({150.f + 450.f * t, 840.f - 440.f * t});
    }
    for (int i = 120; i >= 0; --i) {
        const float t = static_cast<float>(i) / 120.f;
        path.push_back({170.f + 450.f * t, 840.f - 440.f * t});
    }
    return path;
}

void BM_ModelScissorsAcrossTheHead(benchmark::State& state) {
    const HairModel fresh(1.f, 1.f, kStrand);
    HairModel hair = fresh;
    const std::vector<engine::Vec2> path = acrossTheHead();
    ClippingBatch clippings;
    std::size_t at = 0;
    std::int64_t shed = 0;
    for (auto _ : state) {
        if (at == path.size()) {
            hair = fresh; // the next haircut
            at = 0;
        }
        const engine::Vec2 p = path[at++];
        clippings.clear();
        hair_blades::scissors(hair, hair.markerBox(p, kTip), p, p, clippings);
        shed += clippings.count;
        benchmark::DoNotOptimize(clippings.count);
    }
    state.counters["clippings/move"] =
        static_cast<double>(shed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ModelScissorsAcrossTheHead)->Unit(benchmark::kMicrosecond);

void BM_ModelRazorAfterADiagonalBlow(benchmark::State& state) {
    HairModel blown(1.f, 1.f, kStrand);
    // The dryer low on the left blows every strand to 45 degrees.
    hair_dryer::blow(blown, hair_dryer::Phase::Began, false, {}, {100.f, 100.f});
    HairModel hair = blown;
    const std::vector<engine::Vec2> path = diagonal();
    ClippingBatch clippings;
    std::size_t at = 0;
    for (auto _ : state) {
        if (at == path.size()) {
            hair = blown;
            at = 0;
        }
        const engine::Vec2 p = path[at++];
        clippings.clear();
        hair_blades::razor(hair, hair.markerBox(p, kTip), p, p, clippings);
        benchmark::DoNotOptimize(clippings.count);
    }
}
BENCHMARK(BM_ModelRazorAfterADiagonalBlow)->Unit(benchmark::kMicrosecond);

void BM_ModelDryerFanMove(benchmark::State& state) {
    HairModel hair(1.f, 1.f, kStrand);
    hair.buildAnimations(StrandAnimation::Blow);
    hair_dryer::blow(hair, hair_dryer::Phase::Began, true, {360.f, 760.f}, {});
    float x = 300.f;
    for (auto _ : state) {
        x = x > 420.f ? 300.f : x + 4.f;
        const hair_dryer::Blow b =
            hair_dryer::blow(hair, hair_dryer::Phase::Moved, true, {x, 760.f}, {});
        benchmark::DoNotOptimize(b.smokeRotation);
    }
}
BENCHMARK(BM_ModelDryerFanMove)->Unit(benchmark::kMicrosecond);

void BM_ModelCombTouchBegan(benchmark::State& state) {
    HairModel hair(1.f, 1.f, kStrand);
    int counter = 0;
    // Where the most strands overlap: just below the crown, mid-head.
    const engine::Vec2 p{360.f, 700.f};
    for (auto _ : state) {
        hair_comb::pick(hair, hair.markerBox(p, kTip), p, counter);
        benchmark::DoNotOptimize(counter);
    }
}
BENCHMARK(BM_ModelCombTouchBegan)->Unit(benchmark::kMicrosecond);

// --- whole frames of the running scene ---------------------------------------------------

// The hair salon on a fresh headless engine, past its intro, driven at design points.
class Salon {
public:
    Salon() {
        engine::Platform platform = engine::HeadlessPlatform::create({SALON_BENCH_ASSETS});
        m_engine = std::make_unique<engine::Engine>(std::move(platform));
        m_engine->log().addSink([](const std::string&) {});
        director().setFrameSize({768.f, 1024.f});
        director().attachView();
        character_no = 1;
        engine::Scene* s = hair_salon_5::scene();
        director().runWithScene(s);
        m_scene = static_cast<hair_salon_5*>(s->getChildren().front());
        engine::VirtualClock(director()).stepSeconds(4.1);
    }
    engine::Director& director() { return m_engine->director(); }
    hair_salon_5& scene() { return *m_scene; }

#ifdef SALON_HAVE_SDL
    // From now on every frame is drawn too; `kept` false draws each one whole.
    void drawFrames(bool kept) {
        m_canvas =
            std::make_unique<engine::sdl::OffscreenCanvas>(768, 1024, SDL_PIXELFORMAT_RGB888);
        m_canvas->renderer().setRetained(kept);
        draw();
    }
    void draw() {
        if (m_canvas) {
            m_canvas->renderer().drawScene(director().getRunningScene());
            SDL_RenderFlush(m_canvas->renderer().sdlRenderer());
        }
    }
    // What the last frame drew, and how much of it came from the kept picture.
    void counters(benchmark::State& state) const {
        if (m_canvas) {
            state.counters["commands"] =
                static_cast<double>(m_canvas->renderer().lastCommandCount());
            state.counters["reused"] =
                static_cast<double>(m_canvas->renderer().lastReusedCommands());
            // Turned copies made a frame: what the kept copies failed to spare.
            const auto& turned = m_canvas->renderer().turnedCopies();
            state.counters["made"] = benchmark::Counter(static_cast<double>(turned.made()),
                                                        benchmark::Counter::kAvgIterations);
            state.counters["copies"] = static_cast<double>(turned.size());
        }
    }
#else
    void draw() {}
#endif

    // One touch phase at a design point, then one frame (drawn when asked).
    void touch(engine::TouchPhase phase, engine::Vec2 p) {
        director().queueTouches(phase, {engine::TouchPoint{0, director().convertToUI(p)}});
        director().mainLoop(engine::Director::kDefaultInterval);
        draw();
    }
    void tap(engine::Vec2 p) {
        touch(engine::TouchPhase::Began, p);
        touch(engine::TouchPhase::Ended, p);
    }
    void nextPage() {
        touch(engine::TouchPhase::Began, {720, 60});
        touch(engine::TouchPhase::Moved, {420, 60});
        touch(engine::TouchPhase::Ended, {420, 60});
        engine::VirtualClock(director()).stepSeconds(0.3);
    }
    // Swipes to the tool's page and taps it.
    void choose(int row) {
        const ToolDef& def = hair_salon::kTools[static_cast<std::size_t>(row)];
        while (m_scene->strip().currentPage() < def.page) {
            nextPage();
        }
        tap(def.home);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
    hair_salon_5* m_scene = nullptr;
#ifdef SALON_HAVE_SDL
    std::unique_ptr<engine::sdl::OffscreenCanvas> m_canvas;
#endif
};

// A fresh salon per pass, set up while the clock is stopped; one move a frame.
template <class Setup>
void movesOverFreshHair(benchmark::State& state, const std::vector<engine::Vec2>& path,
                        Setup setup) {
    std::unique_ptr<Salon> salon;
    std::size_t at = path.size();
    for (auto _ : state) {
        if (at == path.size()) {
            state.PauseTiming();
            salon.reset();
            salon = std::make_unique<Salon>();
            setup(*salon);
            salon->touch(engine::TouchPhase::Began, path.front());
            at = 0;
            state.ResumeTiming();
        }
        salon->touch(engine::TouchPhase::Moved, path[at++]);
    }
}

void BM_SceneScissorsAcrossTheHead(benchmark::State& state) {
    movesOverFreshHair(state, acrossTheHead(),
                       [](Salon& salon) { salon.choose(hair_salon::Scissors); });
}
BENCHMARK(BM_SceneScissorsAcrossTheHead)->Unit(benchmark::kMicrosecond);

void BM_SceneRazorAfterADiagonalBlow(benchmark::State& state) {
    movesOverFreshHair(state, diagonal(), [](Salon& salon) {
        salon.choose(hair_salon::Dryer);
        salon.tap({100, 100}); // every strand to 45 degrees
        salon.choose(hair_salon::Razor);
    });
}
BENCHMARK(BM_SceneRazorAfterADiagonalBlow)->Unit(benchmark::kMicrosecond);

void BM_SceneDryerFanMove(benchmark::State& state) {
    Salon salon;
    salon.choose(hair_salon::Dryer);
    // Over the head: every strand fanned and blowing.
    salon.touch(engine::TouchPhase::Began, {360, 760});
    float x = 300.f;
    for (auto _ : state) {
        x = x > 420.f ? 300.f : x + 4.f;
        salon.touch(engine::TouchPhase::Moved, {x, 760});
    }
}
BENCHMARK(BM_SceneDryerFanMove)->Unit(benchmark::kMicrosecond);

void BM_SceneCombTouchBegan(benchmark::State& state) {
    Salon salon;
    salon.choose(hair_salon::Comb);
    for (auto _ : state) {
        salon.touch(engine::TouchPhase::Began, {360, 700});
        state.PauseTiming();
        salon.touch(engine::TouchPhase::Ended, {360, 700});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneCombTouchBegan)->Unit(benchmark::kMicrosecond);

#ifdef SALON_HAVE_SDL

// Arg 1: the kept picture on (as the game runs); 0: every frame drawn whole.
void BM_DrawnScissorsAcrossTheHead(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    movesOverFreshHair(state, acrossTheHead(), [kept](Salon& salon) {
        salon.choose(hair_salon::Scissors);
        salon.drawFrames(kept);
    });
}
BENCHMARK(BM_DrawnScissorsAcrossTheHead)
    ->ArgName("Kept")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawnRazorAfterADiagonalBlow(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    movesOverFreshHair(state, diagonal(), [kept](Salon& salon) {
        salon.choose(hair_salon::Dryer);
        salon.tap({100, 100});
        salon.choose(hair_salon::Razor);
        salon.drawFrames(kept);
    });
}
BENCHMARK(BM_DrawnRazorAfterADiagonalBlow)
    ->ArgName("Kept")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawnDryerFanMove(benchmark::State& state) {
    Salon salon;
    salon.choose(hair_salon::Dryer);
    salon.drawFrames(state.range(0) != 0);
    salon.touch(engine::TouchPhase::Began, {360, 760});
    float x = 300.f;
    for (auto _ : state) {
        x = x > 420.f ? 300.f : x + 4.f;
        salon.touch(engine::TouchPhase::Moved, {x, 760});
    }
    salon.counters(state);
}
BENCHMARK(BM_DrawnDryerFanMove)->ArgName("Kept")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_DrawnCombTouchBegan(benchmark::State& state) {
    Salon salon;
    salon.choose(hair_salon::Comb);
    salon.drawFrames(state.range(0) != 0);
    for (auto _ : state) {
        salon.touch(engine::TouchPhase::Began, {360, 700});
        state.PauseTiming();
        salon.touch(engine::TouchPhase::Ended, {360, 700});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawnCombTouchBegan)->ArgName("Kept")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

#endif

// --- the fan's depth changes ------------------------------------------------------------

// The strand sprites on a layer, and the depth changes of a fan below the dryer: the
// back band behind, the rest in front of it.
class StrandLayer {
public:
    StrandLayer() : m_engine(engine::HeadlessPlatform::create({SALON_BENCH_ASSETS})) {
        m_engine.log().addSink([](const std::string&) {});
        m_layer = engine::Node::create();
        m_layer->retain();
        m_sprites.buildStubs(m_layer, m_hair);
        m_sprites.buildLongPieces(m_layer, m_hair);
    }
    ~StrandLayer() { m_layer->release(); }
    void fanDepths() {
        m_hair.setDepth(0, 68, 4);
        m_hair.setDepth(69, 123, 5);
        m_sprites.mirror(m_hair);
    }

private:
    engine::Engine m_engine;
    engine::Node* m_layer = nullptr;
    HairModel m_hair{1.f, 1.f, kStrand};
    HairSprites m_sprites;
};

// How many strands one fan move with the dryer at design point (360, y) places below it.
int placedBelow(float y) {
    HairModel hair(1.f, 1.f, kStrand);
    const engine::Vec2 p{360.f, y};
    int n = 0;
    std::array<float, 4> running{0.f, 90.f, 180.f, 270.f};
    for (const HairStrand& s : hair.strands()) {
        const bool right = s.root.x > p.x, above = s.root.y > p.y;
        if (s.root.x == p.x || s.root.y == p.y) {
            continue;
        }
        const std::size_t q = right ? (above ? 0 : 1) : (above ? 3 : 2);
        if (running[q] <= 90.f * static_cast<float>(q + 1)) {
            running[q] += 11.25f;
            n += q == 1 || q == 2 ? 1 : 0;
        } else {
            running[q] = 90.f * static_cast<float>(q);
        }
    }
    return n;
}

void BM_FanRedepthOncePerMove(benchmark::State& state) {
    StrandLayer layer;
    for (auto _ : state) {
        layer.fanDepths();
    }
}
BENCHMARK(BM_FanRedepthOncePerMove)->Unit(benchmark::kMicrosecond);

// Arg: the dryer's height over the head (design y); the higher, the more strands below.
void BM_FanRedepthPerStrandPlaced(benchmark::State& state) {
    StrandLayer layer;
    const int times = placedBelow(static_cast<float>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < times; ++i) {
            layer.fanDepths();
        }
    }
    state.counters["strands_placed_below"] = times;
}
BENCHMARK(BM_FanRedepthPerStrandPlaced)->Arg(760)->Arg(845)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

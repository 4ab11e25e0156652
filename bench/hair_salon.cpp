// The hair salon's worst frames on a 768 by 1024 window, one tool move (or touch) per
// iteration, on one core. The model benchmarks time the strand rules alone: box tests,
// cuts, clippings and depth changes over the 124 strands.
//
//   bench_hair_salon --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Target: each under 0.3 ms a frame (2 % of a 1/60 s frame).

#include "activities/hair_salon/HairBlades.h"
#include "activities/hair_salon/HairClippings.h"
#include "activities/hair_salon/HairComb.h"
#include "activities/hair_salon/HairDryer.h"
#include "activities/hair_salon/HairModel.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();

// Frame cost of animated sprites: 1,000 sprites, each running a repeat-forever sequence of
// a move-to and a scale-to plus a rotate-by, stepped on the virtual clock. Reports the time
// per animated node per frame and the sizes of the node classes.

#include "engine/Engine.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

void BM_AnimatedSpritesFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine engine(HeadlessPlatform::create({}));
    engine.log().addSink([](const std::string&) {}); // the empty sprites' warnings
    Scene* scene = Scene::create();
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::create("bench.png");
        s->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
        scene->addChild(s);
        // Different lengths so the sequences do not all switch in the same frame.
        const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
        s->runAction(RepeatForever::create(
            Sequence::create({MoveTo::create(d, Vec2(400.f, 500.f)), ScaleTo::create(d, 2.f),
                              MoveTo::create(d, Vec2(10.f, 20.f)), ScaleTo::create(d, 1.f)})));
        s->runAction(RotateBy::create(1e6f, 360.f * 1e6f));
    }
    engine.director().runWithScene(scene);
    engine.director().mainLoop(); // first frame starts the actions

    for (auto _ : state) {
        engine.director().mainLoop(Director::kDefaultInterval);
    }
    state.counters["ns_per_node_frame"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
    state.counters["sizeof_Node"] = static_cast<double>(sizeof(Node));
    state.counters["sizeof_Sprite"] = static_cast<double>(sizeof(Sprite));
}

BENCHMARK(BM_AnimatedSpritesFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Building N animated sprites, one frame, and tearing them all down again: the action
// manager's bookkeeping must stay linear in N.
void BM_BuildAndTearDownAnimatedSprites(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine engine(HeadlessPlatform::create({}));
    engine.log().addSink([](const std::string&) {});
    for (auto _ : state) {
        Scene* scene = Scene::create();
        for (int i = 0; i < count; ++i) {
            Sprite* s = Sprite::create("bench.png");
            scene->addChild(s);
            s->runAction(MoveTo::create(1.f, Vec2(400.f, 500.f)));
        }
        engine.director().replaceScene(scene);
        engine.director().mainLoop(Director::kDefaultInterval);
        scene->removeAllChildren();
        engine.director().mainLoop(Director::kDefaultInterval);
    }
}

BENCHMARK(BM_BuildAndTearDownAnimatedSprites)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();

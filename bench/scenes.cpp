// Every activity at its busiest, one whole frame per iteration (the touch, the tick and the
// draw) offscreen at 768 by 1024 on one core, on the game's renderer and, for the ratio,
// on a plain SDL2 drawer of the same node tree in the same run:
//   Engine/<scene>  the game's renderer (SdlRenderer on an XRGB surface, as a window's is);
//   Plain/<scene>   the same frame drawn as a plain SDL2 program would (PlainDrawer.h).
//
//   bench_scenes --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Scenes: the face makeover idle and with its shower rubbing the face; the makeup with a
// strip gliding open and shut; the hair spa's 30 bubbles foamed and the shower over them;
// the back spa's foam and the steamer over it; the hair salon's dryer fan over the head;
// the dress-up with its category bar sliding in.

#include "ReusedFixture.h"

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "PlainDrawer.h"

#include "activities/back_spa/BackSpaTools.h"
#include "activities/back_spa/Back_spa_4.h"
#include "activities/dressup/DressUp_6.h"
#include "activities/dressup/DressupState.h"
#include "activities/hair_salon/HairSalonTools.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/hair_spa/HairSpaTools.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeover/MakeoverTools.h"
#include "activities/makeup/MakeUp_2.h"
#include "activities/makeup/MakeupTools.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStrip.h"
#include "activities/shell/ToolStripScene.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/VirtualClock.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "toolkit/QelScroll.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 768, kHeight = 1024;

// One activity on a fresh headless engine, past its intro, driven at design points, with an
// offscreen canvas in the window's usual XRGB format.
class Activity {
public:
    explicit Activity(engine::Scene* (*make)()) {
        resetSharedState();
        character_no = 1;
        music = true;
        m_engine = std::make_unique<engine::Engine>(
            engine::HeadlessPlatform::create({SALON_BENCH_ASSETS}));
        m_engine->log().addSink([](const std::string&) {});
        director().setFrameSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        director().attachView();
        director().runWithScene(make());
        for (engine::Node* child : director().getRunningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<ActivityScene*>(child); layer && !m_layer) {
                m_layer = layer;
            }
        }
        seconds(static_cast<double>(m_layer->info().touchEnableDelay) + 0.1);
        m_canvas =
            std::make_unique<engine::sdl::OffscreenCanvas>(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
        m_plain = std::make_unique<bench::PlainDrawer>(m_canvas->renderer().sdlRenderer(), kHeight);
    }
    ~Activity() {
        m_plain.reset();
        m_canvas.reset();
        m_engine.reset();
        resetSharedState();
    }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    engine::Director& director() { return m_engine->director(); }
    template <class Scene>
    Scene& scene() {
        return *dynamic_cast<Scene*>(m_layer);
    }
    engine::Vec2 centreOf(int row) { return centreOf(strip().tools().sprite(row)); }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        return {box.midX(), box.midY()};
    }

    void seconds(double s) { engine::VirtualClock(director()).stepSeconds(s); }
    // One touch phase and the frame it takes, not drawn.
    void touch(engine::TouchPhase phase, engine::Vec2 p) {
        director().queueTouches(phase, {engine::TouchPoint{0, director().convertToUI(p)}});
        director().mainLoop(engine::Director::kDefaultInterval);
    }
    void down(engine::Vec2 p) { touch(engine::TouchPhase::Began, p); }
    void move(engine::Vec2 p) { touch(engine::TouchPhase::Moved, p); }
    void up(engine::Vec2 p) { touch(engine::TouchPhase::Ended, p); }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    void goToPage(int page) {
        for (int i = 0; i < 16 && strip().strip().currentPage() < page; ++i) {
            down({720, 60});
            move({570, 60});
            move({420, 60});
            up({420, 60});
            seconds(0.3);
        }
    }

    // The frame's picture, on the game's renderer or the plain drawer.
    void drawEngine() {
        m_canvas->renderer().drawScene(director().getRunningScene());
        SDL_RenderFlush(m_canvas->renderer().sdlRenderer());
    }
    void drawPlain() { m_plain->draw(director().getRunningScene()); }
    const engine::sdl::SdlRenderer& renderer() const { return m_canvas->renderer(); }

private:
    ToolStripScene& strip() { return *dynamic_cast<ToolStripScene*>(m_layer); }

    std::unique_ptr<engine::Engine> m_engine;
    ActivityScene* m_layer = nullptr;
    std::unique_ptr<engine::sdl::OffscreenCanvas> m_canvas;
    std::unique_ptr<bench::PlainDrawer> m_plain;
};

// A scene's busy moment: how it is set up, and what one frame's finger does (given the
// frame's number); no finger work leaves the frame to tick alone.
struct Moment {
    engine::Scene* (*make)();
    std::function<void(Activity&)> setUp;
    std::function<void(Activity&, int frame)> perFrame;
};

// Rubbing at `at`, alternating with the point one to the right.
void rubAt(Activity& a, engine::Vec2 at, int frame) {
    a.move({at.x + static_cast<float>(frame % 2), at.y});
}

const Moment kMakeoverIdle{&MakeOver_1::scene, [](Activity&) {}, nullptr};

const Moment kMakeoverShower{
    &MakeOver_1::scene,
    [](Activity& a) { a.down(a.centreOf(a.scene<MakeOver_1>().state().showerZone)); },
    [](Activity& a, int frame) {
        rubAt(a, {500, 500}, frame);
    }};

// A strip glides open and shut, each a second long, over and over.
const Moment kMakeupStrip{&MakeUp_2::scene, [](Activity&) {},
                          [](Activity& a, int frame) {
                              if (frame % 60 == 0) {
                                  a.tap(a.centreOf(makeup::kOpeners[0].row));
                              } else {
                                  a.director().mainLoop(engine::Director::kDefaultInterval);
                              }
                          }};

// The soap foams every placed bubble, then the shower is held over them.
const Moment kHairSpaBubbles{&Hair_spa_3::scene,
                             [](Activity& a) {
                                 a.down(a.centreOf(hair_spa::kShampooSoap));
                                 for (const engine::Vec2& p : hair_spa::kBubbleAt) {
                                     a.move(p);
                                 }
                                 a.up(hair_spa::kBubbleAt[hair_spa::kPlacedBubbles - 1]);
                                 a.seconds(1.1);
                                 a.down(a.centreOf(a.scene<Hair_spa_3>().state().showerZone));
                             },
                             [](Activity& a, int frame) {
                                 rubAt(a, {380, 640}, frame);
                             }};

// The soap scrubs the back full of foam, then the steamer is held over it.
const Moment kBackSpaFoam{&Back_spa_4::scene,
                          [](Activity& a) {
                              a.down(a.centreOf(back_spa::kSoap));
                              for (int i = 0; i < 50; ++i) {
                                  rubAt(a, {400, 400}, i);
                              }
                              a.up({400, 400});
                              a.down(a.centreOf(back_spa::kSteamer));
                          },
                          [](Activity& a, int frame) {
                              rubAt(a, {400, 400}, frame);
                          }};

// The dryer held over the head fans every strand.
const Moment kHairSalonDryer{&hair_salon_5::scene,
                             [](Activity& a) {
                                 const ToolDef& def = hair_salon::kTools[hair_salon::Dryer];
                                 a.goToPage(def.page);
                                 a.tap(def.home);
                                 a.down({360, 760});
                             },
                             [](Activity& a, int frame) {
                                 a.move({300.f + static_cast<float>(frame % 30) * 4.f, 760.f});
                             }};

// Live particles under `node`, to show the moment is as busy as meant.
std::size_t particlesUnder(const engine::Node* node) {
    std::size_t n = 0;
    if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(node)) {
        n += system->particles().count;
    }
    for (const engine::Node* child : node->getChildren()) {
        n += particlesUnder(child);
    }
    return n;
}

// The category bar held part way through its slide in, a new place each frame.
const Moment kDressUpBar{&DressUp_6::scene, [](Activity&) {},
                         [](Activity& a, int frame) {
                             const float w = a.director().getWinSize().width;
                             const float t = static_cast<float>(frame % 60) / 60.f;
                             a.scene<DressUp_6>().state().bar->setPosition(-w * (1.f - t), 0.f);
                             a.director().mainLoop(engine::Director::kDefaultInterval);
                         }};

// Visible sprites under `node` and the pixels they cover (each counted whole), to show
// where a frame's blending goes.
void spritesUnder(const engine::Node* node, const engine::AffineTransform& parent, double& sprites,
                  double& pixels) {
    if (!node->isVisible()) {
        return;
    }
    const engine::AffineTransform m = parent * node->nodeToParentTransform();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        sprite && sprite->getOpacity() > 0) {
        const engine::Size& size = sprite->getContentSize();
        sprites += 1.0;
        pixels += std::fabs(static_cast<double>(m.a * m.d - m.b * m.c)) * size.width * size.height;
    }
    for (const engine::Node* child : node->getChildren()) {
        spritesUnder(child, m, sprites, pixels);
    }
}

// A moment set up once for all runs of one benchmark; its frames carry on from run to run.
struct Busy {
    explicit Busy(const Moment& moment) : activity(moment.make) { moment.setUp(activity); }
    Activity activity;
    int frame = 0;
};

bench::ReusedFixture<Busy, std::pair<const Moment*, bool>> g_busy;

void frames(benchmark::State& state, const Moment& moment, bool plain) {
    Busy& busy = g_busy.get({&moment, plain}, [&moment] { return std::make_unique<Busy>(moment); });
    Activity& activity = busy.activity;
    int& frame = busy.frame;
    for (auto _ : state) {
        if (moment.perFrame) {
            moment.perFrame(activity, frame++);
        } else {
            activity.director().mainLoop(engine::Director::kDefaultInterval);
        }
        if (plain) {
            activity.drawPlain();
        } else {
            activity.drawEngine();
        }
    }
    engine::Node* scene = activity.director().getRunningScene();
    state.counters["particles"] = static_cast<double>(particlesUnder(scene));
    double sprites = 0.0, pixels = 0.0;
    spritesUnder(scene, {}, sprites, pixels);
    state.counters["sprites"] = sprites;
    state.counters["Mpx"] = pixels / 1e6;
    if (!plain) {
        // How much of the last frame came from the picture kept of unchanged drawing.
        const engine::sdl::SdlRenderer& renderer = activity.renderer();
        state.counters["commands"] = static_cast<double>(renderer.lastCommandCount());
        state.counters["reused"] = static_cast<double>(renderer.lastReusedCommands());
    }
}

void BM_Engine(benchmark::State& state, const Moment* moment) {
    frames(state, *moment, false);
}
void BM_Plain(benchmark::State& state, const Moment* moment) {
    frames(state, *moment, true);
}

#define SCENE_BENCH(name, moment)                                                                  \
    BENCHMARK_CAPTURE(BM_Engine, name, &(moment))->Unit(benchmark::kMillisecond);                  \
    BENCHMARK_CAPTURE(BM_Plain, name, &(moment))->Unit(benchmark::kMillisecond)

SCENE_BENCH(MakeoverIdle, kMakeoverIdle);
SCENE_BENCH(MakeoverShower, kMakeoverShower);
SCENE_BENCH(MakeupStrip, kMakeupStrip);
SCENE_BENCH(HairSpaBubbles, kHairSpaBubbles);
SCENE_BENCH(BackSpaFoamAndSteam, kBackSpaFoam);
SCENE_BENCH(HairSalonDryer, kHairSalonDryer);
SCENE_BENCH(DressUpBar, kDressUpBar);

} // namespace

#endif

int main(int argc, char** argv) {
#ifdef SALON_HAVE_SDL
    return bench::runThenDrop(argc, argv, [] { g_busy.drop(); });
#else
    return bench::runThenDrop(argc, argv, [] {});
#endif
}

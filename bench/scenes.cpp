// Every activity at its busiest, one whole frame per iteration (the touch, the tick and the
// draw) offscreen at 768 by 1024 on one core, on the game's renderer and, for the ratio,
// on a plain SDL2 drawer of the same node tree in the same run:
//   Engine/<scene>  the game's renderer (SdlRenderer on an XRGB surface, as a window's is);
//   Plain/<scene>   the same frame drawn as a plain SDL2 program would: textures uploaded
//                   once as RGBA, every sprite a scaled SDL_RenderCopyExF, colour layers and
//                   particles as SDL_RenderGeometry, the whole frame cleared first.
//
//   bench_scenes --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Scenes: the face makeover idle and with its shower rubbing the face; the makeup with a
// strip gliding open and shut; the hair spa's 30 bubbles foamed and the shower over them;
// the back spa's foam and the steamer over it; the hair salon's dryer fan over the head.

#include <benchmark/benchmark.h>

#ifdef SALON_HAVE_SDL

#include "activities/back_spa/BackSpaTools.h"
#include "activities/back_spa/Back_spa_4.h"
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
#include "app/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/VirtualClock.h"
#include "platform/sdl/BlendMode.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kWidth = 768, kHeight = 1024;

// The node tree drawn as a straightforward SDL2 program draws it.
class PlainDrawer {
public:
    explicit PlainDrawer(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~PlainDrawer() {
        for (auto& [id, texture] : m_textures) {
            SDL_DestroyTexture(texture);
        }
    }
    PlainDrawer(const PlainDrawer&) = delete;
    PlainDrawer& operator=(const PlainDrawer&) = delete;

    void draw(engine::Node* scene) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // Window points (y up) to pixels (y down); the design area fills the frame.
        visit(scene, {1.f, 0.f, 0.f, -1.f, 0.f, static_cast<float>(kHeight)}, 255);
        SDL_RenderFlush(m_renderer);
    }

private:
    SDL_Texture* texture(const engine::Texture2D& t) {
        if (auto it = m_textures.find(t.id()); it != m_textures.end()) {
            return it->second;
        }
        SDL_Texture* device = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (device) {
            SDL_UpdateTexture(device, nullptr, t.pixels().data(), t.width() * 4);
            SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
        }
        m_textures[t.id()] = device;
        return device;
    }

    void visit(engine::Node* node, const engine::AffineTransform& parent, std::uint8_t opacity) {
        if (!node->isVisible()) {
            return;
        }
        const engine::AffineTransform m = parent * node->nodeToParentTransform();
        const std::uint8_t own =
            static_cast<std::uint8_t>(node->getOpacity() * static_cast<unsigned>(opacity) / 255);
        const std::vector<engine::Node*>& children = node->getChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
            visit(children[i], m, 255);
        }
        const engine::Color3B& c = node->getColor();
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            drawSprite(*sprite, m, {c.r, c.g, c.b, own});
        } else if (const auto* layer = dynamic_cast<const engine::LayerColor*>(node)) {
            drawLayer(*layer, m, {c.r, c.g, c.b, own});
        } else if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(node)) {
            drawParticles(*system, m);
        }
        for (; i < children.size(); ++i) {
            visit(children[i], m, 255);
        }
    }

    void drawSprite(const engine::Sprite& sprite, const engine::AffineTransform& m,
                    SDL_Color color) {
        const engine::Texture2D* t = sprite.getTexture();
        const engine::Size& size = sprite.getContentSize();
        SDL_Texture* device = t ? texture(*t) : nullptr;
        if (!device || color.a == 0 || size.width <= 0.f || size.height <= 0.f) {
            return;
        }
        const engine::Rect& r = sprite.getTextureRect();
        const SDL_Rect src{static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                           static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
        const float lx = std::hypot(m.a, m.b), ly = std::hypot(m.c, m.d);
        const engine::Vec2 centre = m.apply(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        const float w = lx * size.width, h = ly * size.height;
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        const double degrees = std::atan2(m.b, m.a) * 57.29577951308232;
        const int flip = (sprite.isFlipX() ? SDL_FLIP_HORIZONTAL : 0) |
                         (sprite.isFlipY() ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(device, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(device, color.a);
        SDL_RenderCopyExF(m_renderer, device, &src, &dst, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }

    void drawLayer(const engine::LayerColor& layer, const engine::AffineTransform& m,
                   SDL_Color color) {
        const engine::Rect box = m.apply(engine::Rect{{0.f, 0.f}, layer.getContentSize()});
        const SDL_FRect rect{box.minX(), box.minY(), box.size.width, box.size.height};
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &rect);
    }

    void drawParticles(const engine::ParticleSystem& system, const engine::AffineTransform& m) {
        const engine::ParticleArrays& p = system.particles();
        SDL_Texture* device = system.getTexture() ? texture(*system.getTexture()) : nullptr;
        if (!device || p.count == 0) {
            return;
        }
        const engine::AffineTransform origin = system.originToNodeTransform();
        m_vertices.clear();
        m_indices.clear();
        for (std::size_t i = 0; i < p.count; ++i) {
            const float half = p.size[i] * 0.5f;
            const engine::Vec2 o = origin.apply(engine::Vec2(p.originX[i], p.originY[i]));
            const engine::Vec2 at{p.x[i] + o.x, p.y[i] + o.y};
            const float rad = -p.rotation[i] * 0.017453292f;
            const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
            const auto to8 = [](float v) { return static_cast<Uint8>(v * 255.f); };
            const SDL_Color color{to8(p.r[i]), to8(p.g[i]), to8(p.b[i]), to8(p.a[i])};
            const int base = static_cast<int>(m_vertices.size());
            const engine::Vec2 corners[4] = {
                {-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
            const SDL_FPoint uv[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};
            for (int k = 0; k < 4; ++k) {
                const engine::Vec2 q = m.apply(at + corners[k]);
                m_vertices.push_back({{q.x, q.y}, color, uv[k]});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) {
                m_indices.push_back(base + k);
            }
        }
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
        SDL_SetTextureBlendMode(device, engine::sdl::blendModeFor(system.getBlendFunc()));
        SDL_RenderGeometry(m_renderer, device, m_vertices.data(),
                           static_cast<int>(m_vertices.size()), m_indices.data(),
                           static_cast<int>(m_indices.size()));
    }

    SDL_Renderer* m_renderer;
    std::unordered_map<unsigned, SDL_Texture*> m_textures;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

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
        m_layer =
            dynamic_cast<ToolStripScene*>(director().getRunningScene()->getChildren().front());
        seconds(static_cast<double>(m_layer->info().touchEnableDelay) + 0.1);
        m_canvas =
            std::make_unique<engine::sdl::OffscreenCanvas>(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
        m_plain = std::make_unique<PlainDrawer>(m_canvas->renderer().sdlRenderer());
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
    ToolStripScene& layer() { return *m_layer; }
    template <class Scene>
    Scene& scene() {
        return *dynamic_cast<Scene*>(m_layer);
    }
    engine::Vec2 centreOf(int row) { return centreOf(m_layer->tools().sprite(row)); }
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
        for (int i = 0; i < 16 && m_layer->strip().currentPage() < page; ++i) {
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

private:
    std::unique_ptr<engine::Engine> m_engine;
    ToolStripScene* m_layer = nullptr;
    std::unique_ptr<engine::sdl::OffscreenCanvas> m_canvas;
    std::unique_ptr<PlainDrawer> m_plain;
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

void frames(benchmark::State& state, const Moment& moment, bool plain) {
    Activity activity(moment.make);
    moment.setUp(activity);
    int frame = 0;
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
    state.counters["particles"] =
        static_cast<double>(particlesUnder(activity.director().getRunningScene()));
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

} // namespace

#endif

BENCHMARK_MAIN();

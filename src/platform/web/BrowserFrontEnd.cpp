#include "platform/web/BrowserFrontEnd.h"

#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/host/DesktopHostBridge.h"
#include "engine/nodes/Scene.h"
#include "platform/headless/SceneName.h"
#include "platform/launch/AssetFolders.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameInput.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/PresentGate.h"
#include "platform/sdl/ScaleQualityHint.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/web/BrowserSettingsStore.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/PageMessageBox.h"
#include "platform/web/WebAudioEngine.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

// Whether WebGL here is drawn by a graphics card: a context the browser would give only
// with a "major performance caveat" (a CPU rasteriser such as SwiftShader) counts as none.
// Probed on a canvas of its own, so the game's canvas stays free for either kind.
// clang-format off
EM_JS(int, salon_has_gpu_webgl, (), {
    try {
        const probe = document.createElement("canvas");
        const options = {failIfMajorPerformanceCaveat: true};
        const gl = probe.getContext("webgl", options);
        if (!gl) return 0;
        const info = gl.getExtension("WEBGL_debug_renderer_info");
        const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
        const lose = gl.getExtension("WEBGL_lose_context");
        if (lose) lose.loseContext();
        return /SwiftShader|llvmpipe|softpipe|software/i.test(name) ? 0 : 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace engine::web {

namespace {

using sdl::InputAction;

// Frames timed for the page's figure (?stats): the game's own work per frame, ticking and
// drawing, without the browser's compositing.
constexpr int kStatsFrames = 600;

class FrontEnd {
public:
    FrontEnd(const headless::RunOptions& options, const headless::HostEntryPoints& host)
        : m_options(options), m_host(host), m_game(m_host, options.width, options.height) {}
    ~FrontEnd();

    bool start(const std::string& defaultAssets);
    void step();
    void backKey() { m_backKeys++; }

private:
    bool openCanvas();
    void apply(const InputAction& action);
    void recordFrameTime(double ms);
    void announceScene();

    headless::RunOptions m_options;
    headless::HostEntryPoints m_host;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<Engine> m_engine;
    sdl::SdlRenderer* m_renderer = nullptr;
    WebAudioEngine* m_audio = nullptr;
    std::unique_ptr<sdl::InputTranslator> m_input;
    sdl::FramePacer m_pacer;
    sdl::PresentGate m_presents;
    sdl::GameInput m_game;
    int m_backKeys = 0;
    bool m_firstFrameShown = false;
    std::string m_scene;
    bool m_stats = false;
    int m_timedFrames = 0;
    double m_timedMs = 0.0;
    double m_presentMs = 0.0;
};

std::unique_ptr<FrontEnd> g_frontEnd;

double nowSeconds() {
    return emscripten_get_now() / 1000.0;
}

FrontEnd::~FrontEnd() {
    m_engine.reset();
    if (m_sdlRenderer) {
        SDL_DestroyRenderer(m_sdlRenderer);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_Quit();
}

bool FrontEnd::openCanvas() {
    // One finger must count once: no mouse events made up from touches, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Resized and turned pictures sampled as the desktop window samples them.
    sdl::applyScaleQuality(m_options);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "salon: no canvas: %s\n", SDL_GetError());
        return false;
    }
    m_window = SDL_CreateWindow("Salon", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                m_options.width, m_options.height, SDL_WINDOW_SHOWN);
    if (!m_window) {
        std::fprintf(stderr, "salon: no canvas: %s\n", SDL_GetError());
        return false;
    }
    // SDL's WebGL renderer where a graphics card draws it; elsewhere the game's own
    // renderer into the canvas's surface, which needs no WebGL and costs a fraction of a
    // WebGL drawn by a CPU rasteriser (see the README's browser section). A driver the
    // page's environment names (SDL_RENDER_DRIVER) is taken as it is.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((asked && *asked) || salon_has_gpu_webgl()) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!m_sdlRenderer) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_sdlRenderer) {
        std::fprintf(stderr, "salon: no renderer: %s\n", SDL_GetError());
        return false;
    }
    // The canvas keeps the frame's pixels; the page scales it, and SDL reports positions in
    // canvas pixels.
    m_input = std::make_unique<sdl::InputTranslator>(
        Size(static_cast<float>(m_options.width), static_cast<float>(m_options.height)),
        m_options.width, m_options.height);
    return true;
}

bool FrontEnd::start(const std::string& defaultAssets) {
    headless::AssetFolders assets = headless::AssetFolders::resolve(
        m_options.assetsDir, defaultAssets,
        [](const std::string& line) { std::fprintf(stderr, "salon: %s\n", line.c_str()); });
    if (assets.error) {
        std::fprintf(stderr, "salon: %s\n", assets.error->c_str());
        return false;
    }
    if (!openCanvas()) {
        return false;
    }

    Platform platform;
    platform.assetPaths = std::move(assets.paths);
    auto audio = std::make_unique<WebAudioEngine>();
    m_audio = audio.get();
    platform.audio = std::move(audio);
    platform.settings = std::make_unique<BrowserSettingsStore>();
    platform.http = std::make_unique<FetchHttpClient>();
    platform.host = std::make_unique<DesktopHostBridge>();
    platform.messageBox = std::make_unique<PageMessageBox>();
    auto renderer = std::make_unique<sdl::SdlRenderer>(m_sdlRenderer);
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(m_sdlRenderer, &info) == 0 &&
                                 (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_Window* window = m_window;
        renderer->setDirectTarget([window] { return SDL_GetWindowSurface(window); });
    } else {
        std::printf("salon: drawing with SDL's %s renderer\n", info.name ? info.name : "GPU");
    }
    m_renderer = renderer.get();
    platform.renderer = std::move(renderer);

    m_engine = std::make_unique<Engine>(std::move(platform));
    Engine& engine = *m_engine;
    m_audio->setResolver(
        [&engine](const std::string& file) { return engine.assetPaths().fullPath(file); });
    engine.random().seed(m_options.seed);
    if (m_host.rendererInit) {
        m_host.rendererInit(m_options.width, m_options.height);
    }
    m_stats = EM_ASM_INT({ return Module.salonStats ? 1 : 0; }) != 0;
    m_pacer.reset(nowSeconds());
    return true;
}

void FrontEnd::step() {
    Director& director = m_engine->director();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The page's visibility is the window's focus here: a page loses focus to the
        // address bar, another frame or the browser's own panels while the player still
        // sees it, and may open without focus at all.
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                              event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
            continue;
        }
        for (const InputAction& action : m_input->translate(event)) {
            apply(action);
        }
    }
    for (; m_backKeys > 0; --m_backKeys) {
        director.sendBackKey();
    }
    if (director.hasEnded()) {
        emscripten_cancel_main_loop();
        return;
    }
    if (m_game.background()) {
        return;
    }
    m_pacer.setInterval(director.getAnimationInterval());
    const int due = m_pacer.framesDue(nowSeconds());
    for (int i = 0; i < due && !director.hasEnded(); ++i) {
        const double began = emscripten_get_now();
        director.mainLoop();
        m_presents.frameDrawn(m_renderer->lastFrameUnchanged());
        recordFrameTime(emscripten_get_now() - began);
    }
    if (due > 0) {
        announceScene();
    }
    if (due > 0 && m_presents.takePresent()) {
        const double began = emscripten_get_now();
        SDL_RenderPresent(m_sdlRenderer);
        m_presentMs += emscripten_get_now() - began;
        if (!m_firstFrameShown) {
            m_firstFrameShown = true;
            EM_ASM({
                if (Module.onFirstFrame) {
                    Module.onFirstFrame();
                }
            });
        }
    }
}

// Each new screen is one console line, as the runner's journal names it: what a page test
// (or a curious player) follows the game by.
void FrontEnd::announceScene() {
    std::string scene = headless::sceneName(m_engine->director().getRunningScene());
    if (scene != m_scene) {
        m_scene = std::move(scene);
        std::printf("salon: scene %s\n", m_scene.c_str());
        // Each figure covers one screen.
        m_timedFrames = 0;
        m_timedMs = 0.0;
        m_presentMs = 0.0;
    }
}

void FrontEnd::recordFrameTime(double ms) {
    if (!m_stats) {
        return;
    }
    m_timedMs += ms;
    if (++m_timedFrames == kStatsFrames) {
        const std::string scene = headless::sceneName(m_engine->director().getRunningScene());
        std::printf("salon: frame time %.3f ms (mean of %d frames, %s; presenting them %.3f "
                    "ms more)\n",
                    m_timedMs / kStatsFrames, kStatsFrames, scene.c_str(),
                    m_presentMs / kStatsFrames);
        m_timedFrames = 0;
        m_timedMs = 0.0;
        m_presentMs = 0.0;
    }
}

void FrontEnd::apply(const InputAction& action) {
    if (action.kind == InputAction::Kind::Touch && !m_game.background()) {
        // A touch is the browser's user gesture that lets sound start.
        m_audio->userGesture();
    }
    // Pictures are the headless runner's, and closing the page ends everything: Shot and
    // Quit are left alone.
    switch (m_game.apply(action, m_engine->director(), *m_renderer)) {
    case sdl::GameInput::Outcome::Resumed:
        m_presents.windowLost();
        // The time away is not made up for.
        m_pacer.reset(nowSeconds());
        break;
    case sdl::GameInput::Outcome::SurfaceReset:
        m_presents.windowLost();
        break;
    case sdl::GameInput::Outcome::Handled:
    case sdl::GameInput::Outcome::NotMine:
        break;
    }
}

void stepFrontEnd() {
    if (g_frontEnd) {
        g_frontEnd->step();
    }
}

} // namespace

int runBrowser(const headless::RunOptions& options, const headless::HostEntryPoints& host,
               const std::string& defaultAssets) {
    g_frontEnd = std::make_unique<FrontEnd>(options, host);
    if (!g_frontEnd->start(defaultAssets)) {
        g_frontEnd.reset();
        return 1;
    }
    // The browser calls back at each animation frame; main returns to it here and never
    // comes back.
    emscripten_set_main_loop(stepFrontEnd, 0, 1);
    return 0;
}

} // namespace engine::web

// The page's back gesture (history's popstate) is the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void salon_web_back_key() {
    if (engine::web::g_frontEnd) {
        engine::web::g_frontEnd->backKey();
    }
}

#include "platform/sdl/DesktopFrontEnd.h"

#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/host/DesktopHostBridge.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/FileSettingsStore.h"
#include "engine/textures/Image.h"
#include "platform/launch/AssetFolders.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameInput.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/OffscreenFrameCapture.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/PresentGate.h"
#include "platform/sdl/ScaleQualityHint.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowFit.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine::sdl {

namespace {

namespace fs = std::filesystem;

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (fs::path(xdg) / "salon").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "salon").string();
    }
    return (fs::temp_directory_path() / "salon").string();
}

// Whether `renderer` is OpenGL drawn by a CPU rasteriser (llvmpipe and kin, as under Xvfb
// or in a VM): SDL's own software renderer then costs a fraction of the CPU time.
bool isSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) {
        return false;
    }
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(name, soft)) {
            return true;
        }
    }
    return false;
}

// The host method the game calls for the back key of its first screens.
constexpr const char* kHostBackMethod = "getInstance";

constexpr const char* kNoDisplay =
    "salon: no display to open a window on (no X or Wayland); run without a window: salon "
    "--headless --script FILE\n";

bool hasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool askedVideoDriver() {
    return hasEnv("SDL_VIDEODRIVER");
}

const char* askedRenderDriver() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked && *asked ? asked : nullptr;
}

const char* rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Whether the machine has a graphics device a GL driver could use (Linux's DRM nodes).
bool hasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("render") || name.starts_with("card")) {
            return true;
        }
    }
    return false;
}

// Whether the accelerated renderer SDL would make for a window is an OpenGL one: the one
// named in SDL_RENDER_DRIVER, or else the first accelerated driver SDL lists (the order it
// tries them in).
bool acceleratedIsGl() {
    const auto isGl = [](const char* name) { return name && std::strncmp(name, "opengl", 6) == 0; };
    if (const char* asked = askedRenderDriver()) {
        return isGl(asked);
    }
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) {
            return isGl(info.name);
        }
    }
    return false;
}

// Window events after which the window may no longer show the last frame presented.
bool showsAgain(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}

double seconds(std::uint64_t counter, std::uint64_t frequency) {
    return static_cast<double>(counter) / static_cast<double>(frequency);
}

// Owns the SDL objects in the order they must go away: renderer before window, both
// before SDL itself.
struct SdlSession {
    bool initialised = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    ~SdlSession() {
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (initialised) {
            SDL_Quit();
        }
    }
};

class FrontEnd {
public:
    FrontEnd(const headless::RunOptions& options, const headless::HostEntryPoints& host)
        : m_options(options), m_host(host), m_game(host, options.width, options.height) {}

    int run(const std::string& defaultAssets);

private:
    bool openWindow();
    void apply(const InputAction& action);
    void saveShot();
    // Draws the running scene again and reads back what the window's renderer drew.
    bool readWindow(Image& image, std::string& error);
    void drawOnly();
    void leave();

    const headless::RunOptions& m_options;
    const headless::HostEntryPoints& m_host;
    SdlSession m_sdl;
    std::unique_ptr<Engine> m_engine;
    SdlRenderer* m_renderer = nullptr;
    std::unique_ptr<InputTranslator> m_input;
    FramePacer m_pacer;
    PresentGate m_presents;
    OffscreenFrameCapture m_capture;
    GameInput m_game;
    bool m_quit = false;
    int m_shots = 0;
};

bool FrontEnd::openWindow() {
    // One finger must count once: no mouse events made up from touches (and the touch
    // events SDL would make up from the mouse are not used either).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL stops batching draw calls when a renderer is named in SDL_RENDER_DRIVER; a named
    // GPU renderer should draw as the one picked for a GPU does.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The Android back key and friends arrive as keys, not as a quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    applyScaleQuality(m_options);
    // The software renderer draws into the window's own surface; presenting that through
    // a GL texture would copy every frame twice (and on a software GL, rasterise it too).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without X or Wayland there is nothing to open a window on; checked before SDL so that
    // its own complaints about the missing servers do not bury the one line that matters.
    // A video driver the user names is left to SDL.
    if (!askedVideoDriver() && !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplay, stderr);
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "salon: no window: %s\n", SDL_GetError());
        return false;
    }
    m_sdl.initialised = true;
    // SDL falls back to its invisible drivers when it finds no display, and the game would
    // run on unseen.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !askedVideoDriver() && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        std::fputs(kNoDisplay, stderr);
        return false;
    }

    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, 0, 0};
    }
    const WindowFit fit = WindowFit::compute(m_options.width, m_options.height, usable.w, usable.h);
    // Without a GPU device an accelerated renderer can only be a CPU-rasterised GL, which
    // is dropped below anyway; probing it would leave its driver's threads and memory.
    const bool accelerated = hasGpuDevice() || askedRenderDriver();
    // A GL renderer needs a GL window: SDL would otherwise destroy the one shown and make
    // it again, and the player would see it flash.
    const Uint32 flags =
        SDL_WINDOW_SHOWN | (accelerated && acceleratedIsGl() ? Uint32{SDL_WINDOW_OPENGL} : 0u);
    m_sdl.window = SDL_CreateWindow("Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    fit.width, fit.height, flags);
    if (!m_sdl.window && (flags & SDL_WINDOW_OPENGL)) {
        // No GL library to load: a plain window, drawn in software.
        m_sdl.window = SDL_CreateWindow("Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        fit.width, fit.height, SDL_WINDOW_SHOWN);
    }
    if (!m_sdl.window) {
        std::fprintf(stderr, "salon: no window: %s\n", SDL_GetError());
        return false;
    }
    if (accelerated) {
        m_sdl.renderer = SDL_CreateRenderer(m_sdl.window, -1, SDL_RENDERER_ACCELERATED);
    }
    // A driver the user asked for is kept as it is.
    if (m_sdl.renderer && !askedRenderDriver() && isSoftwareGl(m_sdl.renderer)) {
        SDL_DestroyRenderer(m_sdl.renderer);
        m_sdl.renderer = nullptr;
    }
    if (!m_sdl.renderer) {
        m_sdl.renderer = SDL_CreateRenderer(m_sdl.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_sdl.renderer) {
        std::fprintf(stderr, "salon: no renderer: %s\n", SDL_GetError());
        return false;
    }
    // SDL quietly takes another renderer when the one named cannot be made.
    if (const char* asked = askedRenderDriver();
        asked && SDL_strcasecmp(asked, rendererName(m_sdl.renderer)) != 0) {
        std::fprintf(stderr, "salon: renderer '%s' was asked for but not made; drawing with '%s'\n",
                     asked, rendererName(m_sdl.renderer));
    }
    int w = fit.width, h = fit.height;
    SDL_GetWindowSize(m_sdl.window, &w, &h);
    m_input = std::make_unique<InputTranslator>(
        Size(static_cast<float>(m_options.width), static_cast<float>(m_options.height)), w, h);
    return true;
}

int FrontEnd::run(const std::string& defaultAssets) {
    headless::AssetFolders assets = headless::AssetFolders::resolve(
        m_options.assetsDir, defaultAssets,
        [](const std::string& line) { std::fprintf(stderr, "salon: %s\n", line.c_str()); });
    if (assets.error) {
        std::fprintf(stderr, "salon: %s\n", assets.error->c_str());
        return 2;
    }
    std::error_code ec;
    const std::string dataDir = m_options.dataDir.empty() ? defaultDataDir() : m_options.dataDir;
    if (fs::create_directories(dataDir, ec); ec) {
        std::fprintf(stderr, "salon: cannot make data folder '%s': %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    if (!openWindow()) {
        return 1;
    }

    Platform platform;
    platform.assetPaths = std::move(assets.paths);
    auto audio = std::make_unique<SdlAudioEngine>();
    SdlAudioEngine* audioPtr = audio.get();
    platform.audio = std::move(audio);
    platform.settings =
        std::make_unique<FileSettingsStore>((fs::path(dataDir) / "settings.json").string());
    platform.http = std::make_unique<CurlHttpClient>();
    auto host = std::make_unique<DesktopHostBridge>();
    // The splash's and the title's back key ask the host to go back, which on a phone
    // leaves the game; here the program is the host, so it leaves (at the end of the frame).
    host->onMethod(kHostBackMethod, [this] { m_quit = true; });
    platform.host = std::move(host);
    platform.messageBox = std::make_unique<SdlMessageBox>();
    auto renderer = std::make_unique<SdlRenderer>(m_sdl.renderer);
    // The software renderer draws into the window's surface: the game draws there itself.
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(m_sdl.renderer, &info) == 0 &&
                                 (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_Window* window = m_sdl.window;
        renderer->setDirectTarget([window] { return SDL_GetWindowSurface(window); });
    }
    m_renderer = renderer.get();
    platform.renderer = std::move(renderer);

    m_engine = std::make_unique<Engine>(std::move(platform));
    Engine& engine = *m_engine;
    // The game's running commentary is for developers: --log debug shows it.
    engine.log().setStderrLevel(m_options.logLevel.value_or(LogLevel::Warning));
    engine.log().write(std::string("window: drawn with SDL's ") + rendererName(m_sdl.renderer) +
                       " renderer");
    audioPtr->setResolver(
        [&engine](const std::string& file) { return engine.assetPaths().fullPath(file); });
    engine.random().seed(m_options.seed);

    if (m_host.rendererInit) {
        m_host.rendererInit(m_options.width, m_options.height);
    }

    Director& director = engine.director();
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    m_pacer.reset(seconds(SDL_GetPerformanceCounter(), frequency));
    while (!m_quit && !director.hasEnded()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            for (const InputAction& action : m_input->translate(event)) {
                apply(action);
            }
            if (event.type == SDL_WINDOWEVENT && showsAgain(event.window.event)) {
                m_presents.windowLost();
                if (m_game.background() && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    drawOnly();
                }
            }
        }
        if (m_quit) {
            break;
        }
        if (m_game.background()) {
            // The host's pause: no frames until the window comes back.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        m_pacer.setInterval(director.getAnimationInterval());
        const double now = seconds(SDL_GetPerformanceCounter(), frequency);
        const int due = m_pacer.framesDue(now);
        for (int i = 0; i < due && !m_quit && !director.hasEnded(); ++i) {
            director.mainLoop();
            m_presents.frameDrawn(m_renderer->lastFrameUnchanged());
        }
        // Only after drawing: a GPU renderer's back buffer is undefined after a present.
        if (due > 0 && m_presents.takePresent()) {
            SDL_RenderPresent(m_sdl.renderer);
        }
        const double wait =
            m_pacer.secondsUntilNext(seconds(SDL_GetPerformanceCounter(), frequency));
        if (wait > 0.0) {
            // Wakes early for input, so a touch is taken at the next frame, not later. The
            // wait is rounded up: rounded down it ends just short of the frame, and the loop
            // would spin for the rest.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
        }
    }
    leave();
    return 0;
}

void FrontEnd::leave() {
    // Whatever the game stored is on disk before the program goes; the sound fades out as
    // the audio engine closes with the engine.
    m_engine->settings().flush();
    m_engine->audio().stopAllEffects();
    m_engine.reset();
}

void FrontEnd::apply(const InputAction& action) {
    switch (m_game.apply(action, m_engine->director(), *m_renderer)) {
    case GameInput::Outcome::Resumed:
        m_presents.windowLost();
        // The time away is not made up for.
        m_pacer.reset(seconds(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency()));
        break;
    case GameInput::Outcome::SurfaceReset:
        m_presents.windowLost();
        break;
    case GameInput::Outcome::NotMine:
        if (action.kind == InputAction::Kind::Shot) {
            saveShot();
        } else if (action.kind == InputAction::Kind::Quit) {
            m_quit = true;
        }
        break;
    case GameInput::Outcome::Handled:
        break;
    }
}

void FrontEnd::drawOnly() {
    if (Scene* scene = m_engine->director().getRunningScene()) {
        m_renderer->drawScene(scene);
        SDL_RenderPresent(m_sdl.renderer);
    }
}

void FrontEnd::saveShot() {
    const fs::path dir = m_options.shotsDir.empty() ? fs::path(".") : fs::path(m_options.shotsDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // salon-N.png, and salon-N-window.png beside it.
    const auto shotPath = [&dir, n = ++m_shots](const char* kind) {
        return (dir / ("salon-" + std::to_string(n) + kind + ".png")).string();
    };
    const std::string path = shotPath("");
    std::string error;
    Director& director = m_engine->director();
    if (m_capture.capture(director.getRunningScene(), director.getFrameSize(), path, error)) {
        std::printf("salon: picture saved as %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "salon: no picture: %s\n", error.c_str());
    }
    if (!m_options.windowShots) {
        return;
    }
    const std::string windowPath = shotPath("-window");
    Image image;
    if (readWindow(image, error) && PngWriter::write(windowPath, image, &error)) {
        std::printf("salon: window picture (%s renderer) saved as %s\n",
                    rendererName(m_sdl.renderer), windowPath.c_str());
    } else {
        std::fprintf(stderr, "salon: no window picture: %s\n", error.c_str());
    }
    std::fflush(stdout);
}

bool FrontEnd::readWindow(Image& image, std::string& error) {
    Scene* scene = m_engine->director().getRunningScene();
    if (!scene) {
        error = "no scene is running";
        return false;
    }
    // A GPU renderer's back buffer is undefined after the last present: drawn afresh.
    m_renderer->drawScene(scene);
    m_presents.windowLost();
    int w = 0;
    int h = 0;
    constexpr int kMaxSide = 16384;
    if (SDL_GetRendererOutputSize(m_sdl.renderer, &w, &h) != 0 || w < 1 || h < 1 || w > kMaxSide ||
        h > kMaxSide) {
        error = "window size " + std::to_string(w) + "x" + std::to_string(h) + " cannot be read";
        return false;
    }
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    if (SDL_RenderReadPixels(m_sdl.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             w * 4) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The window shows no alpha; what a GPU's back buffer holds there is blending's leftover.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return true;
}

} // namespace

int runDesktop(const headless::RunOptions& options, const headless::HostEntryPoints& host,
               const std::string& defaultAssets) {
    FrontEnd frontEnd(options, host);
    return frontEnd.run(defaultAssets);
}

std::string desktopUsage(const std::string& program) {
    return "\nusage: " + program +
           " [--size WxH] [--assets DIR] [--data-dir DIR] [--shots DIR] [--seed N]\n"
           "       [--log LEVEL] [--window-shots]\n"
           "\n"
           "Without --headless the game opens a window. The frame is --size (default 768x1024;\n"
           "e.g. 320x480, or 1536x2048 for the double-size case); a frame larger than the\n"
           "display is shown scaled down. Settings live in --data-dir, else\n"
           "$XDG_DATA_HOME/salon, else ~/.local/share/salon. --assets DIR is searched before\n"
           "the built-in placeholder pack, so a real art pack replaces what it provides.\n"
           "Standard error shows warnings and errors; --log debug (or SALON_LOG=debug) shows\n"
           "every log line.\n"
           "With --window-shots, F12 also saves what the window itself drew, read back from\n"
           "its renderer, as salon-N-window.png (SDL_RENDER_DRIVER names the renderer).\n"
           "\n"
           "Keys in the window:\n" +
           std::string(InputTranslator::keyHelp()) +
           "  Losing focus or minimising pauses the game (the host's pause); coming back "
           "resumes.\n";
}

} // namespace engine::sdl

#include "app/HostEntry.h"
#include "app/TransitionDemo.h"
#include "engine/nodes/Scene.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/PackLocation.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The desktop front end (window, renderer, input, offscreen pictures) lives in
// src/platform/sdl and is built when SDL is found; in the browser the page is the window
// (src/platform/web) and HTTP goes through its fetch.
#ifdef SALON_HAVE_SDL
#include "platform/sdl/OffscreenFrameCapture.h"
#include "platform/sdl/ScaleQualityHint.h"
#endif
#ifdef SALON_HAVE_WEB
#include "platform/web/BrowserFrontEnd.h"
#include "platform/web/FetchHttpClient.h"
#elif defined(SALON_HAVE_SDL)
#include "engine/http/CurlHttpClient.h"
#include "platform/sdl/DesktopFrontEnd.h"
#define SALON_HAVE_DESKTOP 1
#else
#include "engine/http/CurlHttpClient.h"
#endif

// A build without install rules (the browser's) has no installed pack to look for.
#ifndef SALON_INSTALLED_ASSETS
#define SALON_INSTALLED_ASSETS ""
#endif

namespace {

using engine::headless::CommandLine;
using engine::headless::HeadlessRunner;
using engine::headless::PackLocation;
using engine::headless::RunOptions;

// The placeholder pack: the install's (SALON_INSTALLED_ASSETS, relative to the binary) when
// this binary is an installed one, else the one its build folder generated.
std::string defaultPack() {
    return PackLocation::choose(PackLocation::thisProgram(), SALON_INSTALLED_ASSETS,
                                SALON_DEFAULT_ASSETS);
}

// Each entry is a small lambda around a free function of the game, so the front ends reach the
// game through this table alone and both see identical behaviour.
engine::headless::HostEntryPoints gameEntryPoints() {
    engine::headless::HostEntryPoints host;
    host.rendererInit = [](int w, int h) { rendererInit(w, h); };
    host.enterBackground = [] { enterBackground(); };
    host.enterForeground = [] { enterForeground(); };
    host.scaleMyView = [](const std::string& text) { hostScaleMyView(text); };
    host.adAvailable = [] { hostAdAvailable(); };
    host.adVideoShown = [] { hostAdVideoShown(); };
    return host;
}

std::unique_ptr<engine::HttpClient> makeHttpClient() {
#ifdef SALON_HAVE_WEB
    return std::make_unique<engine::web::FetchHttpClient>();
#else
    return std::make_unique<engine::CurlHttpClient>();
#endif
}

int runDesktop(const RunOptions& options) {
#ifdef SALON_HAVE_WEB
    return engine::web::runBrowser(options, gameEntryPoints(), defaultPack());
#elif defined(SALON_HAVE_DESKTOP)
    return engine::sdl::runDesktop(options, gameEntryPoints(), defaultPack());
#else
    (void)options;
    std::puts("Salon: the game window comes with the desktop front end, which is not built "
              "yet.\n"
              "Run the game without a window instead:  salon --headless --script FILE\n"
              "(see salon --help).");
    return 0;
#endif
}

int runTransitionDemo(const RunOptions& options) {
    TransitionDemo::Options demo;
    demo.dir = options.demoTransitionsDir;
    demo.width = options.width;
    demo.height = options.height;
    if (!options.assetsDir.empty()) {
        demo.assetPaths.push_back(options.assetsDir);
    }
    demo.assetPaths.push_back(defaultPack());
    demo.seed = options.seed;
#ifdef SALON_HAVE_SDL
    // Sampled as the window samples, like the runner's shots.
    engine::sdl::applyScaleQuality(options);
    auto capture = std::make_shared<engine::sdl::OffscreenFrameCapture>();
    demo.shot = [capture, &options](engine::Scene* scene, const std::string& path,
                                    std::string& error) {
        const engine::Size frame(static_cast<float>(options.width),
                                 static_cast<float>(options.height));
        return capture->capture(scene, frame, path, error);
    };
#endif
    return TransitionDemo::run(demo);
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "salon";
    auto parsed = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error) {
        parsed.error = CommandLine::applyLogEnvironment(parsed.options, std::getenv("SALON_LOG"));
    }
    if (parsed.error) {
        std::fprintf(stderr, "salon: %s\nRun '%s --help' for the options.\n", parsed.error->c_str(),
                     program.c_str());
        return HeadlessRunner::kBadInput;
    }
    const RunOptions& options = parsed.options;
    if (options.help) {
        std::fputs(CommandLine::usage(program).c_str(), stdout);
#ifdef SALON_HAVE_DESKTOP
        std::fputs(engine::sdl::desktopUsage(program).c_str(), stdout);
#endif
        return 0;
    }
    if (!options.demoTransitionsDir.empty()) {
        return runTransitionDemo(options);
    }
    if (!options.headless) {
        return runDesktop(options);
    }
#ifdef SALON_HAVE_SDL
    // `shot` draws with the software renderer: no display needed. It samples as the window
    // does, so a shot shows what a player sees.
    engine::sdl::applyScaleQuality(options);
    engine::sdl::OffscreenFrameCapture capture;
    engine::FrameCapture* frames = &capture;
#else
    engine::FrameCapture* frames = nullptr;
#endif
    return HeadlessRunner::run(options, {gameEntryPoints(), defaultPack(), frames, makeHttpClient});
}

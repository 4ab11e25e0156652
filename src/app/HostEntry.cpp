#include "app/HostEntry.h"

#include "app/AppDelegate.h"
#include "engine/Engine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/display/Renderer.h"
#include "host/demoClass.h"

#include <memory>

namespace {

// One delegate per started game; it holds no data, so keeping it here is all it needs.
std::unique_ptr<AppDelegate>& appDelegate() {
    static std::unique_ptr<AppDelegate> delegate;
    return delegate;
}

// Host callbacks wait in a bounded queue; `bytes` is what the callback's argument holds.
void postToRenderingThread(std::function<void()> work, std::size_t bytes = 0) {
    engine::Engine::current().mainThreadQueue().postCallback(std::move(work), bytes);
}

} // namespace

void rendererInit(int width, int height) {
    engine::Engine& eng = engine::Engine::current();
    engine::Director& director = eng.director();
    // The director's view decides between launch and surface recreation, not whether a delegate is
    // held.
    if (!director.hasView()) {
        director.setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        // Stored before the launch handler runs, and replaces any delegate still held.
        appDelegate() = std::make_unique<AppDelegate>();
        appDelegate()->applicationDidFinishLaunching();
        return;
    }
    // The graphics context was lost and the surface recreated: only device state is
    // rebuilt; the scenes live on.
    if (engine::Renderer* renderer = eng.renderer()) {
        renderer->invalidateDeviceObjects();
    }
    // Posted with or without a renderer, so listeners hear of the return in a headless run too.
    eng.notifications().post("event_come_to_foreground");
}

void enterBackground() {
    if (appDelegate()) {
        appDelegate()->applicationDidEnterBackground();
    }
}

void enterForeground() {
    if (appDelegate()) {
        appDelegate()->applicationWillEnterForeground();
    }
}

void hostScaleMyView(const std::string& text) {
    postToRenderingThread([text] { demoClass::ScaleMyView(text); }, text.size());
}

void hostAdAvailable() {
    postToRenderingThread([] { demoClass::AdAvailable(); });
}

void hostAdVideoShown() {
    postToRenderingThread([] { demoClass::AdVideoShown(); });
}

bool hostCallback(const std::string& name, const std::string& argument) {
    if (name == "ScaleMyView") {
        hostScaleMyView(argument);
    } else if (name == "AdAvailable") {
        hostAdAvailable();
    } else if (name == "AdVideoShown") {
        hostAdVideoShown();
    } else {
        engine::logWarning("unknown host callback \"%s\" ignored", name.c_str());
        return false;
    }
    return true;
}

void resetHostEntry() {
    appDelegate().reset();
}

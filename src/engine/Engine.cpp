#include "engine/Engine.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/NullServices.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"

#include <cassert>
#include <cstdlib>

namespace engine {

namespace {
// The one engine that is alive; the toolkit's static operations reach it here.
Engine* g_current = nullptr;

template <class T, class Fallback>
std::unique_ptr<T> orStandIn(std::unique_ptr<T> given) {
    if (given) {
        return given;
    }
    return std::make_unique<Fallback>();
}
} // namespace

Platform::Platform() = default;
Platform::~Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;

Engine::Engine(Platform platform) {
    if (g_current) {
        // Two live engines would share one accessor; that is a programming error.
        std::fprintf(stderr, "engine: a second Engine was created while one is alive\n");
        std::abort();
    }
    g_current = this;

    m_audio = orStandIn<AudioEngine, NullAudioEngine>(std::move(platform.audio));
    m_settings = orStandIn<SettingsStore, MemorySettingsStore>(std::move(platform.settings));
    m_http = orStandIn<HttpClient, NullHttpClient>(std::move(platform.http));
    m_host = orStandIn<HostBridge, NullHostBridge>(std::move(platform.host));
    m_messageBox = orStandIn<MessageBox, NullMessageBox>(std::move(platform.messageBox));
    m_renderer = std::move(platform.renderer);

    m_assetPaths = std::make_unique<AssetPaths>();
    for (const std::string& dir : platform.assetPaths) {
        m_assetPaths->addPath(dir);
    }
    m_random = std::make_unique<Random>();
    m_notifications = std::make_unique<NotificationCenter>();
    m_mainThreadQueue = std::make_unique<MainThreadQueue>();
    m_textureCache = std::make_unique<TextureCache>(*m_assetPaths);
    m_actionManager = std::make_unique<ActionManager>();
    m_scheduler = std::make_unique<Scheduler>();
    m_scheduler->setActionManager(m_actionManager.get());
    m_touchDispatcher = std::make_unique<TouchDispatcher>();
    m_director = std::make_unique<Director>(*this);
}

Engine::~Engine() {
    // Scenes first, while every service they may call on is still there.
    m_director->end();
    // No response may arrive for a target that is about to go.
    m_http->shutdown();
    m_releasePool.drain();
    // Whatever still runs outside a scene (nodes never added, or removed without
    // cleanup) lets go of its targets now.
    m_touchDispatcher->removeAllDelegates();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_notifications->removeAll();
    m_releasePool.drain();
    m_textureCache->removeAll();
    m_releasePool.drain();
    g_current = nullptr;
}

Engine& Engine::current() {
    assert(g_current && "no engine is alive");
    return *g_current;
}

bool Engine::hasCurrent() {
    return g_current != nullptr;
}

} // namespace engine

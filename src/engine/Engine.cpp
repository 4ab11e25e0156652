/*
 * Builds the engine's services in dependency order, publishes a raw pointer to each in m_services,
 * and takes them down again. The constructor first settles what the platform supplied, then makes
 * the engine's own services, with the director last because it receives the engine itself. The
 * destructor empties the services in stages while all of them still exist; only afterwards do the
 * members themselves go, in reverse order of declaration.
 */
#include "engine/Engine.h"

#include "engine/NullServices.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/display/Renderer.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {
// Fallback must derive from T, as the new object is handed back as a unique_ptr<T>. It is built
// only when `given` is empty.
template <class T, class Fallback>
std::unique_ptr<T> orStandIn(std::unique_ptr<T> given) {
    if (given) {
        return given;
    }
    return std::make_unique<Fallback>();
}
} // namespace

// Defaulted here, where the service headers are included, because deleting through a unique_ptr
// needs the complete type.
Platform::Platform() = default;
Platform::~Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;

Engine::Engine(Platform platform) {
    makeCurrent();
    m_services.releasePool = &m_releasePool;

    m_audio = orStandIn<AudioEngine, NullAudioEngine>(std::move(platform.audio));
    m_services.audio = m_audio.get();
    m_settings = orStandIn<SettingsStore, MemorySettingsStore>(std::move(platform.settings));
    m_services.settings = m_settings.get();
    m_http = orStandIn<HttpClient, NullHttpClient>(std::move(platform.http));
    m_services.http = m_http.get();
    m_host = orStandIn<HostBridge, NullHostBridge>(std::move(platform.host));
    m_services.host = m_host.get();
    m_messageBox = orStandIn<MessageBox, NullMessageBox>(std::move(platform.messageBox));
    m_services.messageBox = m_messageBox.get();
    m_renderer = std::move(platform.renderer);
    m_services.renderer = m_renderer.get();

    m_assetPaths = std::make_unique<AssetPaths>();
    m_services.assetPaths = m_assetPaths.get();
    for (const std::string& dir : platform.assetPaths) {
        m_assetPaths->addPath(dir);
    }
    m_random = std::make_unique<Random>();
    m_services.random = m_random.get();
    m_notifications = std::make_unique<NotificationCenter>();
    m_services.notifications = m_notifications.get();
    m_mainThreadQueue = std::make_unique<MainThreadQueue>();
    m_services.mainThreadQueue = m_mainThreadQueue.get();
    m_textureCache = std::make_unique<TextureCache>(*m_assetPaths);
    m_services.textureCache = m_textureCache.get();
    m_actionManager = std::make_unique<ActionManager>();
    m_services.actionManager = m_actionManager.get();
    // The same object is published twice, as the concrete manager and as the NodeActions interface
    // it implements.
    m_services.nodeActions = m_actionManager.get();
    m_scheduler = std::make_unique<Scheduler>();
    m_services.scheduler = m_scheduler.get();
    m_services.nodeTimers = m_scheduler.get();
    m_scheduler->setActionManager(m_actionManager.get());
    m_touchDispatcher = std::make_unique<TouchDispatcher>();
    m_services.touchDispatcher = m_touchDispatcher.get();
    m_director = std::make_unique<Director>(*this);
    m_services.director = m_director.get();
    m_services.designView = m_director.get();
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
    // Letting go of actions releases their targets, and anything autoreleased on the way goes
    // here, before the texture cache is emptied.
    m_releasePool.drain();
    m_textureCache->removeAll();
    m_releasePool.drain();
    // Comes last, so that destructors run by the steps above still find a current engine.
    clearCurrent();
}

Engine& Engine::current() {
    // Engine is the only kind of context there is.
    return static_cast<Engine&>(EngineContext::current());
}

} // namespace engine

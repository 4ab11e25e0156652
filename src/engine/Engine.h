#pragma once

#include "engine/core/EngineContext.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a platform backend hands to the engine. Any service left empty is replaced by a
// quiet stand-in (silent audio, in-memory settings, no network, no host).
struct Platform {
    // Out of line, so code that builds a Platform needs only the services it fills in.
    Platform();
    ~Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;

    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<HostBridge> host;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<Renderer> renderer;
    // Folders searched, in order, for asset files named by the game.
    std::vector<std::string> assetPaths;
};

// The engine: builds and owns every engine service, and while it lives it is the current
// context (`EngineContext`), reached by the toolkit through `Engine::current()`. `main` and
// each test build one; only one engine exists at a time.
class Engine : public EngineContext {
public:
    explicit Engine(Platform platform = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent() { return EngineContext::hasCurrent(); }

private:
    std::unique_ptr<AudioEngine> m_audio;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<HostBridge> m_host;
    std::unique_ptr<MessageBox> m_messageBox;
    std::unique_ptr<Renderer> m_renderer;

    std::unique_ptr<AssetPaths> m_assetPaths;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<MainThreadQueue> m_mainThreadQueue;
    std::unique_ptr<TextureCache> m_textureCache;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<Director> m_director;

    ReleasePool m_releasePool;
};

} // namespace engine

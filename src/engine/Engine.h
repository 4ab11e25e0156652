#pragma once

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class AssetPaths;
class AudioEngine;
class Director;
class HostBridge;
class HttpClient;
class MainThreadQueue;
class MessageBox;
class NotificationCenter;
class Random;
class Renderer;
class Scheduler;
class SettingsStore;
class TextureCache;
class TouchDispatcher;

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

// The engine context: owns every engine service. `main` and each test build one; while
// it lives it is the current engine, reached by the toolkit through `Engine::current()`.
// Only one engine exists at a time.
class Engine {
public:
    explicit Engine(Platform platform = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    Director& director() { return *m_director; }
    Scheduler& scheduler() { return *m_scheduler; }
    ActionManager& actionManager() { return *m_actionManager; }
    TouchDispatcher& touchDispatcher() { return *m_touchDispatcher; }
    TextureCache& textureCache() { return *m_textureCache; }
    AssetPaths& assetPaths() { return *m_assetPaths; }
    NotificationCenter& notifications() { return *m_notifications; }
    Random& random() { return *m_random; }
    // Work posted from other threads (host callbacks, HTTP) runs in the frame's input step.
    MainThreadQueue& mainThreadQueue() { return *m_mainThreadQueue; }

    AudioEngine& audio() { return *m_audio; }
    SettingsStore& settings() { return *m_settings; }
    HttpClient& http() { return *m_http; }
    HostBridge& host() { return *m_host; }
    MessageBox& messageBox() { return *m_messageBox; }
    // May be null: nothing is drawn.
    Renderer* renderer() { return m_renderer.get(); }

    Log& log() { return m_log; }
    Journal& journal() { return m_journal; }
    ReleasePool& releasePool() { return m_releasePool; }

private:
    // Declared first so it is destroyed last: everything below may still log or journal.
    Log m_log;
    Journal m_journal;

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

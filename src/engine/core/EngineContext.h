#pragma once

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class ActionManager;
class AssetPaths;
class AudioEngine;
class DesignView;
class Director;
class HostBridge;
class HttpClient;
class MainThreadQueue;
class MessageBox;
class NodeActions;
class NodeTimers;
class NotificationCenter;
class Random;
class Renderer;
class Scheduler;
class SettingsStore;
class TextureCache;
class TouchDispatcher;

// The services of the engine that is alive, as every part of the engine reaches them.
// It only points at them: the `Engine` builds and owns them, and is the one context that
// exists at a time. Code at the bottom (the log, the release pool, nodes) asks for the
// services it needs here instead of including the engine that owns everything above it.
class EngineContext {
public:
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& current();
    static bool hasCurrent();

    Director& director() { return *m_services.director; }
    Scheduler& scheduler() { return *m_services.scheduler; }
    ActionManager& actionManager() { return *m_services.actionManager; }
    TouchDispatcher& touchDispatcher() { return *m_services.touchDispatcher; }
    TextureCache& textureCache() { return *m_services.textureCache; }
    AssetPaths& assetPaths() { return *m_services.assetPaths; }
    NotificationCenter& notifications() { return *m_services.notifications; }
    Random& random() { return *m_services.random; }
    // Work posted from other threads (host callbacks, HTTP) runs in the frame's input step.
    MainThreadQueue& mainThreadQueue() { return *m_services.mainThreadQueue; }

    AudioEngine& audio() { return *m_services.audio; }
    SettingsStore& settings() { return *m_services.settings; }
    HttpClient& http() { return *m_services.http; }
    HostBridge& host() { return *m_services.host; }
    MessageBox& messageBox() { return *m_services.messageBox; }
    // May be null: nothing is drawn.
    Renderer* renderer() { return m_services.renderer; }

    // The same action manager, scheduler and director, as the nodes below them see them.
    NodeActions& nodeActions() { return *m_services.nodeActions; }
    NodeTimers& nodeTimers() { return *m_services.nodeTimers; }
    DesignView& designView() { return *m_services.designView; }

    Log& log() { return m_log; }
    Journal& journal() { return m_journal; }
    ReleasePool& releasePool() { return *m_services.releasePool; }

protected:
    // Filled in by the owner as it builds each service.
    struct Services {
        AudioEngine* audio = nullptr;
        SettingsStore* settings = nullptr;
        HttpClient* http = nullptr;
        HostBridge* host = nullptr;
        MessageBox* messageBox = nullptr;
        Renderer* renderer = nullptr;
        AssetPaths* assetPaths = nullptr;
        Random* random = nullptr;
        NotificationCenter* notifications = nullptr;
        MainThreadQueue* mainThreadQueue = nullptr;
        TextureCache* textureCache = nullptr;
        Scheduler* scheduler = nullptr;
        ActionManager* actionManager = nullptr;
        TouchDispatcher* touchDispatcher = nullptr;
        Director* director = nullptr;
        NodeActions* nodeActions = nullptr;
        NodeTimers* nodeTimers = nullptr;
        DesignView* designView = nullptr;
        ReleasePool* releasePool = nullptr;
    };

    EngineContext() = default;
    ~EngineContext() = default;

    // Becomes the current context / stops being it. Only one may be current: a second one
    // is a programming error and aborts.
    void makeCurrent();
    void clearCurrent();

    Services m_services;

private:
    // Members of the context, so they outlive every service the owner destroys.
    Log m_log;
    Journal m_journal;
};

} // namespace engine

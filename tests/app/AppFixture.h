#pragma once

// A fresh engine for one game test, with services that remember what the game asked of
// them: audio, host requests and message boxes (the recording ones), settings writes and
// HTTP requests. Unlike the shared harness, it can leave the window view unattached, as a
// process that has just loaded the game finds it. Used by test_app, test_host and
// test_toolkit.

#include "app/HostEntry.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/NullServices.h"
#include "engine/core/AssetPaths.h"
#include "engine/director/Director.h"
#include "engine/display/Renderer.h"
#include "engine/http/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/RecordingAudioEngine.h"
#include "platform/headless/RecordingHostBridge.h"
#include "platform/headless/RecordingMessageBox.h"
#include "platform/headless/VirtualClock.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace salon::test {

// The in-memory store, counting writes and flushes.
class CountingSettingsStore final : public engine::SettingsStore {
public:
    bool getBool(const std::string& k, bool d) const override { return m_store.getBool(k, d); }
    int getInt(const std::string& k, int d) const override { return m_store.getInt(k, d); }
    float getFloat(const std::string& k, float d) const override { return m_store.getFloat(k, d); }
    double getDouble(const std::string& k, double d) const override {
        return m_store.getDouble(k, d);
    }
    std::string getString(const std::string& k, const std::string& d) const override {
        return m_store.getString(k, d);
    }
    void setBool(const std::string& k, bool v) override {
        write(k);
        m_store.setBool(k, v);
    }
    void setInt(const std::string& k, int v) override {
        write(k);
        m_store.setInt(k, v);
    }
    void setFloat(const std::string& k, float v) override {
        write(k);
        m_store.setFloat(k, v);
    }
    void setDouble(const std::string& k, double v) override {
        write(k);
        m_store.setDouble(k, v);
    }
    void setString(const std::string& k, const std::string& v) override {
        write(k);
        m_store.setString(k, v);
    }
    void flush() override { ++flushes; }

    std::vector<std::string> writes; // keys, in order
    int flushes = 0;

private:
    void write(const std::string& key) { writes.push_back(key); }
    engine::MemorySettingsStore m_store;
};

// Keeps requests; answers them only when the test says so.
class FakeHttpClient final : public engine::HttpClient {
public:
    struct Request {
        std::string url;
        std::string tag;
        engine::RefPtr<engine::Ref> target;
        Handler done;
    };
    void get(const std::string& url, const std::string& tag, engine::Ref* target,
             Handler done) override {
        requests.push_back({url, tag, target, std::move(done)});
    }
    void deliverResponses() override {}
    void shutdown() override { requests.clear(); }
    std::vector<Request> requests;
};

// A renderer that draws nothing and counts how often its device state was dropped.
class CountingRenderer final : public engine::Renderer {
public:
    explicit CountingRenderer(int* invalidations) : m_invalidations(invalidations) {}
    void drawScene(engine::Node*) override {}
    void invalidateDeviceObjects() override { ++*m_invalidations; }

private:
    int* m_invalidations;
};

class AppFixture {
public:
    struct Options {
        engine::Size window{768.f, 1024.f};
        bool attachView = true;
        std::unique_ptr<engine::HttpClient> http;   // the fake when empty
        std::unique_ptr<engine::Renderer> renderer; // none when empty
        // Where assets are found: the placeholder pack unless a test takes files away.
        std::vector<std::string> assetPaths{SALON_TEST_ASSETS};
    };

    AppFixture() : AppFixture(Options{}) {}
    explicit AppFixture(engine::Size window)
        : AppFixture(Options{window, true, nullptr, nullptr}) {}
    explicit AppFixture(Options options) {
        resetSharedState();
        resetHostEntry();
        engine::Platform platform;
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        auto host = std::make_unique<engine::RecordingHostBridge>();
        auto box = std::make_unique<engine::RecordingMessageBox>();
        auto settings = std::make_unique<CountingSettingsStore>();
        this->audio = audio.get();
        this->host = host.get();
        this->messageBox = box.get();
        this->settings = settings.get();
        if (options.http) {
            platform.http = std::move(options.http);
        } else {
            auto http = std::make_unique<FakeHttpClient>();
            this->http = http.get();
            platform.http = std::move(http);
        }
        platform.renderer = std::move(options.renderer);
        platform.audio = std::move(audio);
        platform.host = std::move(host);
        platform.messageBox = std::move(box);
        platform.settings = std::move(settings);
        platform.assetPaths = std::move(options.assetPaths);
        m_engine = std::make_unique<engine::Engine>(std::move(platform));
        m_engine->log().addSink([this](const std::string& line) { log.push_back(line); });
        m_engine->journal().attach(&journal);
        this->audio->setJournal(&m_engine->journal());
        this->audio->setResolver(
            [this](const std::string& file) { return m_engine->assetPaths().fullPath(file); });
        director().setFrameSize(options.window);
        if (options.attachView) {
            director().attachView();
        }
    }
    ~AppFixture() {
        m_engine.reset();
        resetHostEntry();
        resetSharedState();
    }
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    engine::Engine& engine() { return *m_engine; }
    engine::Director& director() { return m_engine->director(); }
    engine::Scene* scene() { return director().getRunningScene(); }
    // The running scene's first child: the screen's layer.
    engine::Node* screen() {
        engine::Scene* s = scene();
        return s && !s->getChildren().empty() ? s->getChildren().front() : nullptr;
    }

    void frames(unsigned n = 1) { engine::VirtualClock(director()).stepFrames(n); }
    void seconds(double s) { engine::VirtualClock(director()).stepSeconds(s); }
    // n frames of dt seconds each, for instants that fall between 1/60 s frames.
    void steps(unsigned n, double dt) {
        for (unsigned i = 0; i < n; ++i) {
            director().mainLoop(dt);
        }
    }

    // One touch phase at a window point (origin bottom-left), then one frame.
    void touch(engine::TouchPhase phase, engine::Vec2 window) {
        director().queueTouches(phase, {engine::TouchPoint{0, director().convertToUI(window)}});
        frames(1);
    }
    void tap(engine::Vec2 window) {
        touch(engine::TouchPhase::Began, window);
        touch(engine::TouchPhase::Ended, window);
    }

    bool logged(const std::string& line) const {
        for (const std::string& l : log) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    engine::RecordingAudioEngine* audio = nullptr;
    engine::RecordingHostBridge* host = nullptr;
    engine::RecordingMessageBox* messageBox = nullptr;
    CountingSettingsStore* settings = nullptr;
    FakeHttpClient* http = nullptr; // null when the test brought its own client
    std::vector<std::string> log;
    std::ostringstream journal;

private:
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace salon::test

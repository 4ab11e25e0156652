/*
 * Tests the engine's lifetime from both ends: what a default-built engine offers, and the order in
 * which a destroyed one lets go of its parts. A scene and an HTTP client write their last events
 * into one shared log, which is compared once the engine is gone. That log is declared outside the
 * engine's block because both still write to it during teardown.
 */
#include "engine/Engine.h"
#include "TestActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Watched : public Scene {
public:
    static Watched* create(std::vector<std::string>* log) {
        auto* s = new Watched(log);
        s->autorelease();
        return s;
    }
    ~Watched() override { m_log->push_back("destroyed"); }
    void onExit() override {
        // The engine is still whole while scenes leave.
        m_log->push_back(Engine::hasCurrent() ? "exit" : "exit-without-engine");
        Scene::onExit();
    }

private:
    explicit Watched(std::vector<std::string>* log) : m_log(log) {}
    std::vector<std::string>* m_log;
};

class RecordingHttp : public HttpClient {
public:
    // Does not own the log, which must outlive the engine that takes this client.
    explicit RecordingHttp(std::vector<std::string>* log) : m_log(log) {}
    void get(const std::string&, const std::string&, Ref*, Handler) override {}
    void deliverResponses() override {}
    void shutdown() override { m_log->push_back("http-shutdown"); }

private:
    std::vector<std::string>* m_log;
};

TEST(Engine, MissingServicesGetStandInsAndTheAccessorFollowsTheLifetime) {
    EXPECT_FALSE(Engine::hasCurrent());
    {
        // Built without a Platform, so settings and audio below come from the engine itself, while
        // the renderer stays null.
        Engine e;
        EXPECT_EQ(&Engine::current(), &e);
        e.settings().setFloat("Scale_Ratio", 1.f);
        EXPECT_FLOAT_EQ(e.settings().getFloat("Scale_Ratio", 0.f), 1.f);
        EXPECT_NE(e.audio().playEffect("x.mp3", false), 0u);
        EXPECT_EQ(e.renderer(), nullptr);
    }
    EXPECT_FALSE(Engine::hasCurrent());
}

TEST(Engine, ShutdownEndsScenesThenHttpThenDrainsWhileStillCurrent) {
    std::vector<std::string> log;
    {
        Platform p;
        p.http = std::make_unique<RecordingHttp>(&log);
        Engine e(std::move(p));
        e.director().runWithScene(Watched::create(&log));
        // Something that only the action manager keeps: freed before the engine goes
        // (the leak checker would report it otherwise).
        Node* loose = Node::create();
        // The null record is fine, as the action is only here to be owned.
        loose->runAction(salon::test::ProbeAction::create(10.f, nullptr));
        e.director().mainLoop();
    }
    // Comparing the whole list checks the order and also that each event happened exactly once.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "destroyed", "http-shutdown"}));
}

} // namespace

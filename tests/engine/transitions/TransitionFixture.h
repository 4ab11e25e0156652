#pragma once

#include "support/Harness.h"

#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transitions_test {

// A full-screen layer that writes what happens to it into a shared log ("A enter",
// "A exit", "A cleanup", "A touch", "A back") and counts how many such layers are alive.
class Recorder : public engine::Layer {
public:
    static Recorder* create(const std::string& name, std::vector<std::string>* log, int* alive) {
        auto* layer = new Recorder(name, log, alive);
        layer->autorelease();
        return layer;
    }
    ~Recorder() override { --*m_alive; }

    void onEnter() override {
        m_log->push_back(m_name + " enter");
        Layer::onEnter();
    }
    void onExit() override {
        m_log->push_back(m_name + " exit");
        Layer::onExit();
    }
    void cleanup() override {
        m_log->push_back(m_name + " cleanup");
        Layer::cleanup();
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& /*touches*/) override {
        m_log->push_back(m_name + " touch");
    }
    void onBackKey() override { m_log->push_back(m_name + " back"); }

private:
    Recorder(std::string name, std::vector<std::string>* log, int* alive)
        : m_name(std::move(name)), m_log(log), m_alive(alive) {
        ++*m_alive;
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    std::string m_name;
    std::vector<std::string>* m_log;
    int* m_alive;
};

// An engine on the headless platform with scene A running, and helpers to make more
// recorded scenes.
class TransitionFixture : public ::testing::Test {
protected:
    TransitionFixture() { harness.runScene(scene("A")); }

    engine::Scene* scene(const std::string& name) {
        engine::Scene* s = engine::Scene::create();
        s->addChild(Recorder::create(name, &log, &alive));
        return s;
    }
    engine::Scene* running() { return harness.runningScene(); }
    // The log since the last call.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    // Declared before the engine: its scenes write to them while it shuts down.
    std::vector<std::string> log;
    int alive = 0;
    salon::test::Harness harness;
};

} // namespace transitions_test

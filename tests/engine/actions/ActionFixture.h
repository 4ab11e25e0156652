#pragma once

#include "support/Harness.h"

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace actions_test {

constexpr float kFrame = 1.f / 60.f;

// A fresh engine with a running scene and one node in it, driven frame by frame on the
// virtual clock. Actions run through the node, as the game runs them.
class ActionFixture : public ::testing::Test {
protected:
    explicit ActionFixture(std::vector<std::string> extraAssetDirs = {})
        : m_harness(engine::Size(768.f, 1024.f), std::move(extraAssetDirs)) {
        m_harness.runScene(engine::Scene::create());
        node = engine::Node::create();
        scene()->addChild(node);
    }

    salon::test::Harness& harness() { return m_harness; }
    engine::Scene* scene() { return m_harness.runningScene(); }

    // Runs `action` on the node; it takes its first step in the next frame.
    template <class T>
    T* run(T* action) {
        node->runAction(action);
        return action;
    }

    void frames(unsigned n) { m_harness.stepFrames(n); }
    unsigned running() const { return node->numberOfRunningActions(); }

private:
    salon::test::Harness m_harness;

protected:
    // Owned by the scene.
    engine::Node* node = nullptr;
};

// Steps an action by hand, for exact control of every dt.
class Stepper {
public:
    Stepper(engine::Action* action, engine::Node* target) : m_action(action) {
        action->startWithTarget(target);
    }
    ~Stepper() {
        if (m_action->getTarget()) {
            m_action->stop();
        }
    }
    Stepper(const Stepper&) = delete;
    Stepper& operator=(const Stepper&) = delete;

    // Returns the unused part of dt.
    float step(float dt) { return m_action->step(dt); }
    bool done() const { return m_action->isDone(); }

private:
    engine::RefPtr<engine::Action> m_action;
};

} // namespace actions_test

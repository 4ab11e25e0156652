#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// A small stepping object that changes a node over time. The action manager starts it
// on its target, steps it once a frame and forgets it once `isDone()`; it retains both
// the action and the target meanwhile. An action object runs on one target at a time:
// to run the same behaviour on several nodes, run clones.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called by the manager when the action is added; restarts the action from its
    // beginning. Wrappers start their inner actions here.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Called by the manager once the action is done; the target is let go.
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds and returns the part of `dt` it did not use: an action that
    // finishes within this step hands back the rest, so a sequence stays exact.
    virtual float step(float dt) { return dt; }
    // Applies progress `t` in [0, 1] (1 exactly at the end). Used by steps and by wrappers
    // (easings, spawns) that drive an inner action's progress themselves.
    virtual void update(float t) { (void)t; }
    // A fresh, not started copy.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    int m_tag = kInvalidTag;
};

} // namespace engine

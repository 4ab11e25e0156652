#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that does its work at once: the first step calls `update(1)` and hands the
// whole dt back, so a sequence moves straight on to the next action.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        m_done = false;
    }
    bool isDone() const override { return m_done; }
    float step(float dt) override {
        if (!m_done) {
            m_done = true;
            update(1.f);
        }
        return dt;
    }

    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() = default;

    bool m_done = false;
};

} // namespace engine

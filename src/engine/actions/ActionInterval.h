#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Subclasses implement `update(t)`; `step` turns
// elapsed time into t = elapsed / duration, reaching exactly 1 on the step that ends the
// action (which returns the unused rest of that step's dt).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    float step(float dt) override;

    float getElapsed() const { return m_elapsed; }

    ActionInterval* clone() const override = 0;

protected:
    ActionInterval() = default;
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    float m_elapsed = 0.f;
    bool m_done = false;
};

} // namespace engine

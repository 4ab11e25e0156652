#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs an action over and over until stopped; never done. Each run restarts from where the
// last left the target and receives the time the last run did not use, so the runs keep
// in step with the clock. An inner action of no duration runs once per frame. Holds a
// reference to the inner action.
class RepeatForever : public Action {
public:
    // Autoreleased; null when `action` is null.
    static RepeatForever* create(FiniteTimeAction* action);

    RepeatForever* clone() const override;
    // Repeats the reversed inner action; null when it has no reverse.
    RepeatForever* reverse() const;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    float step(float dt) override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    explicit RepeatForever(FiniteTimeAction* action);

private:
    RefPtr<FiniteTimeAction> m_inner;
    bool m_innerStarted = false;
};

} // namespace engine

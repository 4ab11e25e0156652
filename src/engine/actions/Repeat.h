#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs an action `times` times in a row, restarting it from where the last run left the
// target; the time a run does not use goes to the next run, so n runs take exactly n
// durations. Holds a reference to the inner action. With `times` 0 it does nothing and ends
// at once.
class Repeat : public ActionInterval {
public:
    // Autoreleased; null when `action` is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    // Repeats the reversed inner action; null when it has no reverse.
    Repeat* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    Repeat(FiniteTimeAction* action, unsigned times);

private:
    void endRun();

    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times;
    // Runs completed since the start.
    unsigned m_count = 0;
    bool m_innerStarted = false;
};

} // namespace engine

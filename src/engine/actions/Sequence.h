#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs its parts one after another on the same target. Time a part does not use in the
// step that ends it goes straight to the next part, so parts end exactly on their values
// and the whole sequence keeps the sum of the durations without drift; instant parts run
// in the step where the part before them ends. Holds a reference to every part.
//
// Driven by progress instead of time (inside an easing), the sequence moves forward
// through its parts; a curve that dips back below a part it already finished holds at the
// start of the current part.
class Sequence : public ActionInterval {
public:
    // Autoreleased. Null entries are skipped; an empty sequence ends on its first step.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The reversed parts in reverse order; null when a part has no reverse.
    Sequence* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;

protected:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

private:
    void startCurrent();
    void finishCurrent();

    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    // End time of each part from the start of the sequence.
    std::vector<float> m_ends;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine

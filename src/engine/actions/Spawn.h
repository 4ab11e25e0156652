#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs its parts side by side on the same target, all started together. Each part ends on
// its own time; the spawn ends when its longest part ends and hands back what that part did
// not use. Holds a reference to every part.
class Spawn : public ActionInterval {
public:
    // Autoreleased. Null entries are skipped; an empty spawn ends on its first step.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // Every part reversed, side by side; null when a part has no reverse. (Shorter parts
    // then start at once rather than waiting, as with any spawn.)
    Spawn* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;

protected:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

private:
    void finishPart(std::size_t i);

    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    // Parts that ended (and were stopped) since the spawn started.
    std::vector<bool> m_finished;
};

} // namespace engine

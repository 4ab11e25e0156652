#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

namespace engine {

// Base of the easing wrappers: runs an inner action over the same duration, feeding it
// eased progress instead of linear progress. The curves are exact at 0 and 1, so the inner
// action still ends on its target value. Holds a reference to the inner action.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    explicit ActionEase(FiniteTimeAction* action);

    // Hands eased progress to the inner action.
    void updateInner(float easedT) { m_inner->update(easedT); }
    // The inner action reversed, or null when it has none.
    FiniteTimeAction* reversedInner() const { return m_inner->reverse(); }

    RefPtr<FiniteTimeAction> m_inner;
};

} // namespace engine

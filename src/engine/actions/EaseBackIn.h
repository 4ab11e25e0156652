#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Pulls back a little (about 10 %) before moving off to the target.
class EaseBackIn : public ActionEase {
public:
    // Autoreleased; null when `action` is null.
    static EaseBackIn* create(FiniteTimeAction* action);

    EaseBackIn* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

protected:
    explicit EaseBackIn(FiniteTimeAction* action);
};

} // namespace engine

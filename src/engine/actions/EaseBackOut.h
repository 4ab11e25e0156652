#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Overshoots the target a little (about 10 %), then settles on it.
class EaseBackOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null.
    static EaseBackOut* create(FiniteTimeAction* action);

    EaseBackOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

protected:
    explicit EaseBackOut(FiniteTimeAction* action);
};

} // namespace engine

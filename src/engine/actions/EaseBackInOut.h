#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null.
    static EaseBackInOut* create(FiniteTimeAction* action);

    EaseBackInOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    EaseBackInOut* reverse() const override;
    void update(float t) override;

protected:
    explicit EaseBackInOut(FiniteTimeAction* action);
};

} // namespace engine

#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Lands on the target like a dropped ball, with a few shrinking bounces.
class EaseBounceOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null.
    static EaseBounceOut* create(FiniteTimeAction* action);

    EaseBounceOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

protected:
    explicit EaseBounceOut(FiniteTimeAction* action);
};

} // namespace engine

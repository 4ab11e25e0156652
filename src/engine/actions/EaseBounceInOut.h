#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Bounces away from the start and onto the target.
class EaseBounceInOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null.
    static EaseBounceInOut* create(FiniteTimeAction* action);

    EaseBounceInOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    EaseBounceInOut* reverse() const override;
    void update(float t) override;

protected:
    explicit EaseBounceInOut(FiniteTimeAction* action);
};

} // namespace engine

#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Bounces off the start a few times with growing hops before leaving it.
class EaseBounceIn : public ActionEase {
public:
    // Autoreleased; null when `action` is null.
    static EaseBounceIn* create(FiniteTimeAction* action);

    EaseBounceIn* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;

protected:
    explicit EaseBounceIn(FiniteTimeAction* action);
};

} // namespace engine

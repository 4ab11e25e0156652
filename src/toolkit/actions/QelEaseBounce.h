#pragma once

#include "engine/actions/EaseIn.h"

// The plain bounce wrapper: it keeps its inner action's timing (the curves live in
// QelEaseBounceIn, Out and InOut), so it is a rate-1 easing.
class QelEaseBounce {
public:
    static engine::EaseIn* applyEaseBounce(engine::FiniteTimeAction* action) {
        return engine::EaseIn::create(action, 1.f);
    }
};

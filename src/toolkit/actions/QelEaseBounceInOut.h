#pragma once

#include "engine/actions/EaseBounceInOut.h"

// Bounce easing (inout) of the inner action.
class QelEaseBounceInOut {
public:
    static engine::EaseBounceInOut* applyEaseBounceInOut(engine::FiniteTimeAction* action) {
        return engine::EaseBounceInOut::create(action);
    }
};

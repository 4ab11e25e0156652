#pragma once

#include "engine/actions/EaseBounceOut.h"

// Bounce easing (out) of the inner action.
class QelEaseBounceOut {
public:
    static engine::EaseBounceOut* applyEaseBounceOut(engine::FiniteTimeAction* action) {
        return engine::EaseBounceOut::create(action);
    }
};

#pragma once

#include "engine/actions/EaseInOut.h"

// Rate easing (inout) of the inner action.
class QelEaseInOut {
public:
    static engine::EaseInOut* applyEaseInOut(engine::FiniteTimeAction* action, float rate) {
        return engine::EaseInOut::create(action, rate);
    }
};

#pragma once

#include "engine/actions/EaseOut.h"

// Rate easing (out) of the inner action.
class QelEaseOut {
public:
    static engine::EaseOut* applyEaseOut(engine::FiniteTimeAction* action, float rate) {
        return engine::EaseOut::create(action, rate);
    }
};

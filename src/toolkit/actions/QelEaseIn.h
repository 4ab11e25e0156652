#pragma once

#include "engine/actions/EaseIn.h"

// Rate easing (in) of the inner action.
class QelEaseIn {
public:
    static engine::EaseIn* applyEaseIn(engine::FiniteTimeAction* action, float rate) {
        return engine::EaseIn::create(action, rate);
    }
};

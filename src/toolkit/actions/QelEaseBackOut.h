#pragma once

#include "engine/actions/EaseBackOut.h"

// Back easing (out): overshoots the inner action's path.
class QelEaseBackOut {
public:
    static engine::EaseBackOut* applyEaseBackOut(engine::FiniteTimeAction* action) {
        return engine::EaseBackOut::create(action);
    }
};

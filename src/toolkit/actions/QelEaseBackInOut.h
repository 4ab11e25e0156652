#pragma once

#include "engine/actions/EaseBackInOut.h"

// Back easing (inout): overshoots the inner action's path.
class QelEaseBackInOut {
public:
    static engine::EaseBackInOut* applyEaseBackInOut(engine::FiniteTimeAction* action) {
        return engine::EaseBackInOut::create(action);
    }
};

#pragma once

#include "engine/actions/EaseBackIn.h"

// Back easing (in): overshoots the inner action's path.
class QelEaseBackIn {
public:
    static engine::EaseBackIn* applyEaseBackIn(engine::FiniteTimeAction* action) {
        return engine::EaseBackIn::create(action);
    }
};

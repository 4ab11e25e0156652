#pragma once

#include "engine/actions/EaseBounceIn.h"

// Bounce easing (in) of the inner action.
class QelEaseBounceIn {
public:
    static engine::EaseBounceIn* applyEaseBounceIn(engine::FiniteTimeAction* action) {
        return engine::EaseBounceIn::create(action);
    }
};

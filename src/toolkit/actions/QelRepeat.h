#pragma once

#include "engine/actions/Repeat.h"

// Run the action `times` times in a row.
class QelRepeat {
public:
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
        return engine::Repeat::create(action, times);
    }
};

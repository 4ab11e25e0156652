#pragma once

#include "engine/actions/RepeatForever.h"

// Repeat the action until it is stopped.
class QelRepeatForever {
public:
    static engine::RepeatForever* applyRepeatForever(engine::FiniteTimeAction* action) {
        return engine::RepeatForever::create(action);
    }
};

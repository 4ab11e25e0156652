#pragma once

#include "engine/actions/EaseElasticInOut.h"

// Elastic easing (inout) of the inner action, with its period.
class QelEaseElasticInOut {
public:
    static engine::EaseElasticInOut* applyEaseElasticInOut(engine::FiniteTimeAction* action,
                                                           float period = 0.3f) {
        return engine::EaseElasticInOut::create(action, period);
    }
};

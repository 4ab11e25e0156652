#pragma once

#include "engine/actions/EaseElasticOut.h"

// Elastic easing (out) of the inner action, with its period.
class QelEaseElasticOut {
public:
    static engine::EaseElasticOut* applyEaseElasticOut(engine::FiniteTimeAction* action,
                                                       float period = 0.3f) {
        return engine::EaseElasticOut::create(action, period);
    }
};

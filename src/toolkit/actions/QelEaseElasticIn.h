#pragma once

#include "engine/actions/EaseElasticIn.h"

// Elastic easing (in) of the inner action, with its period.
class QelEaseElasticIn {
public:
    static engine::EaseElasticIn* applyEaseElasticIn(engine::FiniteTimeAction* action,
                                                     float period = 0.3f) {
        return engine::EaseElasticIn::create(action, period);
    }
};

#pragma once

#include "engine/actions/EaseIn.h"

// The plain elastic wrapper: it keeps its inner action's timing (the curves live in
// QelEaseElasticIn, Out and InOut), so it is a rate-1 easing. The period is accepted
// for the callers' sake and has nothing to shape.
class QelEaseElastic {
public:
    static engine::EaseIn* applyEaseElastic(engine::FiniteTimeAction* action, float period = 0.3f) {
        (void)period;
        return engine::EaseIn::create(action, 1.f);
    }
};

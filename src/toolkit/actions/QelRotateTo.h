#pragma once

#include "engine/actions/RotateTo.h"

// Rotate to an absolute angle (clockwise degrees), the short way round.
class QelRotateTo {
public:
    static engine::RotateTo* applyRotate(float duration, float degrees) {
        return engine::RotateTo::create(duration, degrees);
    }
};

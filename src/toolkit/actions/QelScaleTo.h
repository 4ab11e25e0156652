#pragma once

#include "engine/actions/ScaleTo.h"

// Scale to an absolute factor, uniformly or per axis.
class QelScaleTo {
public:
    static engine::ScaleTo* applyScale(float duration, float s) {
        return engine::ScaleTo::create(duration, s);
    }
    static engine::ScaleTo* applyScale(float duration, float sx, float sy) {
        return engine::ScaleTo::create(duration, sx, sy);
    }
};

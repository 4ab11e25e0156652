#pragma once

#include "engine/actions/ScaleBy.h"

// Scale by a factor of the scale at the start, uniformly or per axis.
class QelScaleBy {
public:
    static engine::ScaleBy* applyScale(float duration, float s) {
        return engine::ScaleBy::create(duration, s);
    }
    static engine::ScaleBy* applyScale(float duration, float sx, float sy) {
        return engine::ScaleBy::create(duration, sx, sy);
    }
};

#pragma once

#include "engine/actions/RotateBy.h"

// Rotate by clockwise degrees from the rotation at the start.
class QelRotateBy {
public:
    static engine::RotateBy* applyRotate(float duration, float degrees) {
        return engine::RotateBy::create(duration, degrees);
    }
};

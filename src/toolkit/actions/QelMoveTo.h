#pragma once

#include "engine/actions/MoveTo.h"

// Move to the absolute point (x, y).
class QelMoveTo {
public:
    static engine::MoveTo* applyMove(float duration, float x, float y) {
        return engine::MoveTo::create(duration, engine::Vec2(x, y));
    }
};

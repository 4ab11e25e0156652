#pragma once

#include "engine/actions/MoveBy.h"

// Move by (x, y) from wherever the node is when it starts.
class QelMoveBy {
public:
    static engine::MoveBy* applyMove(float duration, float x, float y) {
        return engine::MoveBy::create(duration, engine::Vec2(x, y));
    }
};

#pragma once

#include "engine/actions/JumpTo.h"

// Jump to the absolute point (x, y) in `jumps` hops of `height`.
class QelJumpTo {
public:
    static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::JumpTo::create(duration, engine::Vec2(x, y), height, jumps);
    }
};

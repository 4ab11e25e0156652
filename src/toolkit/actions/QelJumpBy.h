#pragma once

#include "engine/actions/JumpBy.h"

// Jump by (x, y) in `jumps` hops of `height`.
class QelJumpBy {
public:
    static engine::JumpBy* applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::JumpBy::create(duration, engine::Vec2(x, y), height, jumps);
    }
};

#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger's point in a queued input event: view coordinates (frame pixels, origin
// top-left).
struct TouchPoint {
    int id = 0;
    Vec2 view;
};

} // namespace engine

#pragma once

#include "activities/shell/Tool.h"
#include "engine/core/Geometry.h"

// A picture on the strip that acts when a touch begins on it (lift) and stays on its
// page: chosen, not carried, so dragging and letting go do nothing.
class TapTool : public Tool {
public:
    using Tool::Tool;
    void drag(const engine::Vec2&) final {}
    void release() final {}
};

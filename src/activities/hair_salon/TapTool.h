#pragma once

#include "activities/shell/Tool.h"
#include "engine/core/Geometry.h"

namespace hair_salon {

// A picture on the strip that acts when a touch begins on it (lift) and stays on its
// page: the salon's tools are chosen, not carried, so dragging and letting go do nothing.
class TapTool : public Tool {
public:
    using Tool::Tool;
    void drag(const engine::Vec2&) final {}
    void release() final {}
};

} // namespace hair_salon

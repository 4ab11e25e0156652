#pragma once

#include "activities/makeover/MakeoverState.h"
#include "activities/shell/CarriedTool.h"

namespace makeover {

// A carried tool of the face makeover, working on the scene's shared state (which
// outlives it).
class MakeoverTool : public CarriedTool {
public:
    MakeoverTool(int row, ToolStripScene& scene, State& state)
        : CarriedTool(row, scene), m_state(state) {}

protected:
    State& m_state;
};

} // namespace makeover

#pragma once

#include "activities/makeover/MakeoverState.h"
#include "activities/shell/Tool.h"

class ToolStripScene;

namespace makeover {

// A tool of the face makeover: it works on the scene (the frame's services) and the
// shared state; both outlive it.
class MakeoverTool : public Tool {
public:
    MakeoverTool(int row, ToolStripScene& scene, State& state)
        : Tool(row), m_scene(scene), m_state(state) {}

protected:
    // Every dragged tool hides the settings and lies above the other tools.
    void holdUp() const;
    void selectSound() const;

    ToolStripScene& m_scene;
    State& m_state;
};

} // namespace makeover

#pragma once

#include "activities/shell/Tool.h"
#include "engine/core/Geometry.h"

class ActivityScene;

namespace back_spa {

// A tool of the back spa: taken up with the selection click and brought to the finger,
// and while dragged kept at the finger above every other tool with the settings hidden.
class BackSpaTool : public Tool {
public:
    BackSpaTool(int row, ActivityScene& scene) : Tool(row), m_scene(scene) {}

protected:
    ActivityScene& scene() const { return m_scene; }
    // The click, the held picture (if the row has one) and the tool at p.
    void pickUp(const engine::Vec2& p) const;
    // The settings hidden and the tool at p above the others.
    void follow(const engine::Vec2& p) const;

private:
    ActivityScene& m_scene;
};

} // namespace back_spa

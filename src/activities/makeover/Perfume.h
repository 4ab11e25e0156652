#pragma once

#include "activities/makeover/MakeoverTool.h"
#include "activities/shell/ToolGroup.h"

namespace makeover {

// Page 5: the perfume bottle, let go over its target (the shower zone, which waits over
// the face on this page), tilts, sprays and floats home; every third spray earns a line
// and the burst.
class Perfume final : public ToolGroup {
public:
    Perfume(ToolStripScene& scene, State& state);

    void addTo(ToolShelf& shelf) override;

    // The bottle's shadow over the face.
    void build();
    // A touch began on page 5 while no tool was held: the first one after a spray only
    // clicks and never pages the strip.
    void touchedAfterSpray();
    // The mist shown with its sound (every third time with the line and the burst), and
    // parked again.
    void spray_particle();
    void spray_particle_remove();

private:
    class BottleTool final : public MakeoverTool {
    public:
        BottleTool(Perfume& group, ToolStripScene& scene, State& state);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        Perfume& m_group;
    };

    ToolStripScene& m_scene;
    State& m_state;
    BottleTool m_bottle;
};

} // namespace makeover

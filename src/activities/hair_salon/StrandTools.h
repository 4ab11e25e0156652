#pragma once

#include "activities/hair_salon/HairSalonTools.h"
#include "activities/shell/TapTool.h"
#include "activities/shell/ToolGroup.h"
#include "engine/core/Geometry.h"

#include <array>

class ToolShelf;
class hair_salon_5;

namespace hair_salon {

struct State;

// The seven strand tools of pages 1 to 4: comb, dryer, curler, straightener, scissors,
// razor and hair oil. A tap on one on the strip selects it (it pulses until another is
// chosen); afterwards every touch above the work line applies it to the strands, through
// the hair model's rules, and the sprites follow.
class StrandTools final : public ToolGroup {
public:
    StrandTools(hair_salon_5& scene, State& state);

    // Binds the seven tools to their rows, in the order a touch tests them.
    void addTo(ToolShelf& shelf) override;

    // Selects a tool: its extra sound, every tool deselected, its pulse, and it becomes
    // the active tool (the curler and the straightener build their sequences on their
    // first move).
    void select(ActiveTool tool);
    // The seven tool pictures at rest: design scale, no pulse.
    void stopPulses();
    // The active tool's sequences for every strand that takes them (dryer: blow,
    // straightener: straighten, any other: curl).
    void buildAnimations();

    // A touch above the work line began at p (window points): the comb picks strands up,
    // the dryer blows, and the active tool's loop starts.
    void began(engine::Vec2 p);
    // It moved to p: the active strand tool works; false when none is active.
    bool moved(engine::Vec2 p);
    // It ended (after sounds and sequences stopped): what each tool leaves behind.
    void ended();

private:
    // A strand tool on the strip: lifting it selects it; it never leaves its page.
    class Pick final : public TapTool {
    public:
        Pick(StrandTools& tools, ActiveTool which)
            : TapTool(rowOf(which)), m_tools(tools), m_which(which) {}
        Lift lift(const engine::Vec2& p) override;

    private:
        StrandTools& m_tools;
        ActiveTool m_which;
    };

    engine::Rect tipBox() const;
    // The hair model's rules run on the sprites' current pictures, and the sprites follow.
    void beforeRule();
    void afterRule();
    void blow(bool began, engine::Vec2 p);
    void shedClippings();

    hair_salon_5& m_scene;
    State& m_state;
    std::array<Pick, kStrandTools> m_picks;
};

} // namespace hair_salon

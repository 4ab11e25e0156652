#pragma once

#include "activities/shell/CarriedTool.h"
#include "engine/core/Geometry.h"

class LoopSound;
class ToolStripScene;

namespace hair_spa {

struct State;

// What every hair spa tool does besides being carried: only one tool of a touch is the
// finger's (the last one lifted), a tool on its way home is taken back to the finger, and
// a dragged tool acts on the hair. The tool classes add what they do (act) and any other
// way home.
//
// The scene owns the tools and the state; a tool keeps references to both.
class SpaTool : public CarriedTool {
public:
    SpaTool(ToolStripScene& scene, State& state, int row, const char* pickSound);

    // A hidden picture cannot be picked up (the pinned pin waits hidden on its page).
    const engine::Node* grip() const override;
    // Every test of the page runs: a later tool the touch also lies on takes it over,
    // and the one lifted before goes home again rather than stay where the finger was.
    Lift lift(const engine::Vec2& p) final;
    void drag(const engine::Vec2& p) final;
    void release() final;

protected:
    State& state() const { return m_state; }

    // Where the carried tool goes for a finger at p (window points): p unless said.
    virtual engine::Vec2 carryPoint(const engine::Vec2& p) const { return p; }
    // After the pick sound, the carried picture and the move to p.
    virtual void onLift(const engine::Vec2& p) { (void)p; }
    // One move of the carried tool, now at p.
    virtual void act(const engine::Vec2& p) = 0;
    // The finger lifted (the effects have stopped): home, or another way back.
    virtual void onRelease() { putBack(); }

    // A looping sound for as long as the tool stays in an area. Leaving the area stops
    // the effects once, when the loop goes off, so that a line or a burst sound started
    // later in the same hold is not cut by the next move outside.
    void stay(LoopSound& loop, bool inside) const;

private:
    State& m_state;
};

} // namespace hair_spa

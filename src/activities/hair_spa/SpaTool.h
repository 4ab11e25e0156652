#pragma once

#include "activities/shell/Tool.h"
#include "engine/core/Geometry.h"

class LoopSound;
class ToolStripScene;

namespace hair_spa {

struct State;

// What every hair spa tool does: picked up from the strip with its sound, it takes its
// carried picture and follows the finger above everything on its page, and it goes back
// to its home with its strip picture when the finger lifts. The tool classes add what
// they do to the hair (act) and any other way home.
//
// The scene owns the tools and the state; a tool keeps references to both.
class SpaTool : public Tool {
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
    ToolStripScene& scene() const { return m_scene; }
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
    ToolStripScene& m_scene;
    State& m_state;
    const char* m_pickSound;
};

} // namespace hair_spa

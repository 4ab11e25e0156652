/*
 * Turns touches into the steps of a hair spa tool: a lift sends the tool lifted before back home,
 * a drag limits the point and acts there, and a release leaves the way home to onRelease.
 */
#include "activities/hair_spa/SpaTool.h"

#include "activities/hair_spa/HairSpaState.h"
#include "activities/hair_spa/HairSpaTools.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"

namespace hair_spa {

SpaTool::SpaTool(ToolStripScene& scene, State& state, int row, const char* pickSound)
    : CarriedTool(row, scene, pickSound), m_state(state) {}

const engine::Node* SpaTool::grip() const {
    return sprite() && sprite()->isVisible() ? sprite() : nullptr;
}

Tool::Lift SpaTool::lift(const engine::Vec2& p) {
    if (m_state.lifting && m_state.lifting != this) {
        m_state.lifting->putBack();
    }
    m_state.lifting = this;
    // A tool still on its way home (the spray after spraying) stops there and is the
    // finger's again.
    sprite()->stopAllActions();
    pickUp(p);
    onLift(p);
    return Lift::TakenLookOn;
}

void SpaTool::drag(const engine::Vec2& p) {
    // follow and act get the same limited point, so what act tests matches where the tool was
    // carried.
    const engine::Vec2 at = carryPoint(p);
    follow(at);
    act(at);
}

void SpaTool::release() {
    onRelease();
}

void SpaTool::stay(LoopSound& loop, bool inside) const {
    if (inside || loop.on()) {
        loop.stay(scene(), inside);
    }
}

} // namespace hair_spa

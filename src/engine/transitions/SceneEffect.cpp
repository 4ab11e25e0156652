/*
 * Drives one grid action by hand: show() starts it on a scene once and then just updates it, while
 * stop() ends it and forgets the scene, so a repeated stop does nothing.
 */
#include "engine/transitions/SceneEffect.h"

#include "engine/grid/GridAction.h"
#include "engine/grid/GridBase.h"
#include "engine/nodes/Scene.h"

namespace engine {

SceneEffect::SceneEffect(GridAction* action) : m_action(action) {}

SceneEffect::~SceneEffect() {
    stop();
}

void SceneEffect::show(Scene* scene, float t) {
    if (!m_action || !scene) {
        return;
    }
    if (scene != m_scene) {
        stop();
        m_action->startWithTarget(scene);
        m_scene = scene;
    }
    m_action->update(t);
}

void SceneEffect::stop() {
    if (!m_scene) {
        return;
    }
    // Noted before the action stops, so that a different grid found afterwards is left alone.
    GridBase* grid = m_scene->getGrid();
    m_action->stop();
    // The scene goes on exactly as it was made: no grid left behind.
    if (m_scene->getGrid() == grid && grid && !grid->isActive()) {
        m_scene->setGrid(nullptr);
    }
    m_scene = nullptr;
}

} // namespace engine

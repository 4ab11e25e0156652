/*
 * Drives a grid action on a scene by hand: show starts it when the scene changes and then sets its
 * progress, and stop undoes it. A null m_scene means that nothing is started.
 */
#include "engine/transitions/SceneEffect.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/grid/GridAction.h"
#include "engine/nodes/GridBase.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <cmath>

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
    // Noted before the action stops: a grid that was swapped meanwhile, or is still active
    // afterwards, stays on the scene.
    GridBase* grid = m_scene->getGrid();
    m_action->stop();
    // The scene goes on exactly as it was made: no grid left behind.
    if (m_scene->getGrid() == grid && grid && !grid->isActive()) {
        m_scene->setGrid(nullptr);
    }
    m_scene = nullptr;
}

Size TileCount::forWindow() {
    const Size win = Engine::current().director().getWinSize();
    // A 480 by 320 window gives 12 * 320 / 480 = 8 tiles down.
    const float down =
        win.width > 0.f ? std::round(static_cast<float>(kAcross) * win.height / win.width) : 1.f;
    return {static_cast<float>(kAcross), std::clamp(down, 1.f, 4.f * kAcross)};
}

} // namespace engine

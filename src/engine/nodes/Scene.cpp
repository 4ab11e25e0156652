/*
 * Builds the root node of a scene, sized to the director's window if an engine is current, else
 * left at default size.
 */
#include "engine/nodes/Scene.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"

namespace engine {

Scene::Scene() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    if (Engine::hasCurrent()) {
        setContentSize(Engine::current().director().getWinSize());
    }
}

Scene* Scene::create() {
    auto* scene = new Scene();
    scene->autorelease();
    return scene;
}

} // namespace engine

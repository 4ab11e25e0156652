/*
 * Builds a root node sized to the design window and hands it out autoreleased.
 */
#include "engine/nodes/Scene.h"

#include "engine/core/DesignView.h"
#include "engine/core/EngineContext.h"

namespace engine {

Scene::Scene() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    // Without a current engine context the content size keeps its default.
    if (EngineContext::hasCurrent()) {
        setContentSize(EngineContext::current().designView().getWinSize());
    }
}

Scene* Scene::create() {
    auto* scene = new Scene();
    scene->autorelease();
    return scene;
}

} // namespace engine

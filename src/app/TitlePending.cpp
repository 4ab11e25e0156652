/*
 * Makes an empty layer, hands it to the release pool and wraps it in a scene.
 */
#include "app/TitlePending.h"

#include "engine/nodes/Scene.h"

engine::Scene* TitlePending::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

TitlePending* TitlePending::create() {
    auto* layer = new TitlePending();
    layer->autorelease();
    return layer;
}

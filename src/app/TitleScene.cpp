/*
 * Forwards to HelloWorld::scene, so callers need not include that screen.
 */
#include "app/TitleScene.h"

#include "screens/HelloWorld.h"

engine::Scene* titleScene() {
    return HelloWorld::scene();
}

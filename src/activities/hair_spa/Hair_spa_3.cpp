/*
 * Hands its info row to the shared strip scene and makes the layer and its scene with shared
 * templates.
 */
#include "activities/hair_spa/Hair_spa_3.h"

Hair_spa_3::Hair_spa_3() : ToolStripScene(kHair_spa_3Info) {}

engine::Scene* Hair_spa_3::scene() {
    return sceneWith<Hair_spa_3>();
}

Hair_spa_3* Hair_spa_3::create() {
    return make<Hair_spa_3>();
}

void Hair_spa_3::levelPressed() {
    stopAllActions();
}

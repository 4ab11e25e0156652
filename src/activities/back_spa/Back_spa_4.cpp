/*
 * Sets the strip options for the back spa layer and leaves its creation to base-class helpers.
 */
#include "activities/back_spa/Back_spa_4.h"

Back_spa_4::Back_spa_4()
    : ToolStripScene(kBack_spa_4Info, {.hookOnFirstPage = true, .logTouchBegan = true}) {}

engine::Scene* Back_spa_4::scene() {
    return sceneWith<Back_spa_4>();
}

Back_spa_4* Back_spa_4::create() {
    return make<Back_spa_4>();
}

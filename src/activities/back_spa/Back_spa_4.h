#pragma once

#include "activities/shell/ToolStripScene.h"

namespace engine {
class Scene;
}

// Activity scene: the back spa: seven treatments of the back with tools on three strip pages. Its
// frame (settings, back key, intro, tool strip) is ToolStripScene's with the kBack_spa_4Info row.
class Back_spa_4 : public ToolStripScene {
public:
    // A new scene holding a new Back_spa_4 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased.
    static Back_spa_4* create();

    // Use create(): the constructor alone does not build the scene.
    Back_spa_4();
};

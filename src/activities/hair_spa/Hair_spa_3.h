#pragma once

#include "activities/shell/ToolStripScene.h"

namespace engine {
class Scene;
}

// Activity scene: the hair spa: a five-stage wash with tools on five strip pages. Its frame
// (settings, back key, intro, tool strip) is ToolStripScene's with the kHair_spa_3Info row.
class Hair_spa_3 : public ToolStripScene {
public:
    // A new scene holding a new Hair_spa_3 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased.
    static Hair_spa_3* create();

    // Use create(): the constructor alone does not build the scene.
    Hair_spa_3();

protected:
    // Leaving by the activity list stops every action running on the layer.
    void levelPressed() override;
};

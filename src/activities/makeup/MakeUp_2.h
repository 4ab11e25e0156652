#pragma once

#include "activities/shell/ToolStripScene.h"

namespace engine {
class Scene;
}

// Activity scene: makeup: item families chosen from thumbnail strips opened by tools on five strip
// pages. Its frame (settings, back key, intro, tool strip) is ToolStripScene's with the
// kMakeUp_2Info row.
class MakeUp_2 : public ToolStripScene {
public:
    // A new scene holding a new MakeUp_2 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased.
    static MakeUp_2* create();

    // Use create(): the constructor alone does not build the scene.
    MakeUp_2();
};

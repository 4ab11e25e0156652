#pragma once

#include "activities/shell/ToolStripScene.h"

namespace engine {
class Scene;
}

// Activity scene: the face makeover: creams, showers, pimples, eyebrows, lemons, steam, towel and
// perfume on five strip pages. Its frame (settings, back key, intro, tool strip) is
// ToolStripScene's with the kMakeOver_1Info row.
class MakeOver_1 : public ToolStripScene {
public:
    // A new scene holding a new MakeOver_1 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased.
    static MakeOver_1* create();

    // Use create(): the constructor alone does not build the scene.
    MakeOver_1();
};

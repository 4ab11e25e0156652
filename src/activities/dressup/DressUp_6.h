#pragma once

#include "activities/shell/ActivityScene.h"

namespace engine {
class Scene;
}

// Activity scene: the dress-up: a full-length girl dressed from item strips (no tool strip). Its
// frame (settings, back key, intro) is ActivityScene's with the kDressUp_6Info row.
class DressUp_6 : public ActivityScene {
public:
    // A new scene holding a new DressUp_6 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased.
    static DressUp_6* create();

    // Use create(): the constructor alone does not build the scene.
    DressUp_6();
};

#pragma once

#include "activities/shell/ToolStripScene.h"

namespace engine {
class Scene;
}

// Activity scene: the hair salon: styling a head of hair strands with tools on five strip pages.
// Its frame (settings, back key, intro, tool strip) is ToolStripScene's with the khair_salon_5Info
// row.
class hair_salon_5 : public ToolStripScene {
public:
    // A new scene holding a new hair_salon_5 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased.
    static hair_salon_5* create();

    // Use create(): the constructor alone does not build the scene.
    hair_salon_5();
};

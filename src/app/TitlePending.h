#pragma once

#include "engine/nodes/Layer.h"

#include <string>

namespace engine {
class Scene;
}

// Stands in for the title screen until it exists: an empty layer in its own scene.
class TitlePending : public engine::Layer {
public:
    static engine::Scene* scene();
    static TitlePending* create();

    std::string className() const override { return "TitlePending"; }
};

#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of a screen's tree. Window-sized, anchor (0.5, 0.5) so a scale happens about
// its centre unless the anchor is changed; position (0, 0) names its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();

    const char* typeName() const override { return "Scene"; }

protected:
    Scene();
};

} // namespace engine

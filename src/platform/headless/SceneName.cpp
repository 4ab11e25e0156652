/*
 * Scans only the direct children of a scene, in order, and names the scene after the first Layer
 * found, falling back to the scene itself when it holds none.
 */
#include "platform/headless/SceneName.h"

#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"

namespace engine::headless {

std::string sceneName(const Node* scene) {
    if (scene == nullptr) {
        return {};
    }
    for (const Node* child : scene->getChildren()) {
        if (const auto* layer = dynamic_cast<const Layer*>(child)) {
            std::string name = layer->className();
            return name.empty() ? layer->typeName() : name;
        }
    }
    std::string name = scene->className();
    return name.empty() ? scene->typeName() : name;
}

} // namespace engine::headless

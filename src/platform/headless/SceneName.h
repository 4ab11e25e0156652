#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::headless {

// The name the journal gives a scene: the game class of its first layer child (each
// screen is a scene holding one layer of its own class), else that layer's engine class,
// else the scene's own class name. Empty for no scene.
std::string sceneName(const Node* scene);

} // namespace engine::headless

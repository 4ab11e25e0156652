#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::headless {

// Something on screen a player might touch: a shown sprite or menu item, with the window
// box it covers (window points) and a key that names it across visits of its screen: the
// picture it shows, else its type and tag.
struct TouchTarget {
    std::string key;
    Rect box;
};

// The touch targets of a scene as it stands: visible sprites and menu items (with all
// their ancestors visible) whose boxes reach into the window. Full-screen pictures
// (backgrounds) and nodes parked off screen are left out; a menu item's own pictures
// count as the item.
class TouchTargets {
public:
    static std::vector<TouchTarget> collect(Node* scene, const Size& window);
};

} // namespace engine::headless

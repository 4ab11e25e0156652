#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// The `tree` journal event's node list for the tree under `root`, in drawing order
// (children below z 0, the node, the other children). Each entry: id, parent (id, null
// for the root), type, cls, image, x, y, sx, sy, rot, z, tag, visible, opacity, color
// [r, g, b], box (bounding box in the parent's space, [x, y, w, h]) and wbox (the node's
// box in window points). Ids number the nodes parent-first from 1.
nlohmann::ordered_json dumpTree(Node* root);

} // namespace engine

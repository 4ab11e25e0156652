#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
} // namespace engine

// Hit tests on bounding boxes, the only ones the activities use: a touch point on a
// node when a touch begins, box against box (or against a fixed target) while dragging.
// Hidden nodes keep their boxes, so invisible pictures serve as hit shapes.
class Boxes {
public:
    // The boxes of a and b intersect.
    static bool meet(const engine::Node* a, const engine::Node* b);
    // The box of a intersects the rectangle (window points).
    static bool meet(const engine::Node* a, const engine::Rect& target);
    // The box of the node contains the point (window points).
    static bool holds(const engine::Node* node, const engine::Vec2& p);
};

/*
 * Answers hit questions from the rectangles that nodes report through boundingBox(); nothing is
 * cached, so each call sees current positions, and null nodes are not accepted.
 */
#include "activities/shell/Boxes.h"

#include "engine/nodes/Node.h"

bool Boxes::meet(const engine::Node* a, const engine::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

bool Boxes::meet(const engine::Node* a, const engine::Rect& target) {
    return a->boundingBox().intersectsRect(target);
}

bool Boxes::holds(const engine::Node* node, const engine::Vec2& p) {
    return node->boundingBox().containsPoint(p);
}

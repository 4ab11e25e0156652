/*
 * Walks the scene depth first and gathers a key and a window box for what could be touched. An
 * invisible node ends the walk of its whole branch, while a node rejected for its box still has
 * its children visited.
 */
#include "platform/headless/TouchTargets.h"

#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::headless {

namespace {

// Nodes showing the same picture get the same key, so a key does not single out one node.
std::string keyOf(const Node& node) {
    const Sprite* picture = dynamic_cast<const Sprite*>(&node);
    if (const auto* item = dynamic_cast<const MenuItemImage*>(&node)) {
        picture = item->getNormalImage();
    }
    if (picture && !picture->imageFile().empty()) {
        return picture->imageFile();
    }
    return std::string(node.typeName()) + "#" + std::to_string(node.getTag());
}

void visit(const Node& node, const Rect& window, bool insideItem, std::vector<TouchTarget>& out) {
    if (!node.isVisible()) {
        return;
    }
    const bool item = dynamic_cast<const MenuItem*>(&node) != nullptr;
    if (item || (!insideItem && dynamic_cast<const Sprite*>(&node))) {
        const Rect box = node.worldBoundingBox();
        const float area = box.size.width * box.size.height;
        const float windowArea = window.size.width * window.size.height;
        // Half the window's area is already too much: in an 800 by 480 window the limit is 192000,
        // so a 400 by 480 sprite is left out.
        const bool sane = std::isfinite(area) && area > 1.f && area < windowArea * 0.5f;
        // The comparisons are strict, so a box that merely touches the window's edge is off
        // screen.
        const bool onScreen = box.maxX() > window.minX() && box.minX() < window.maxX() &&
                              box.maxY() > window.minY() && box.minY() < window.maxY();
        if (sane && onScreen) {
            out.push_back({keyOf(node), box});
        }
    }
    for (const Node* child : node.getChildren()) {
        visit(*child, window, insideItem || item, out);
    }
}

} // namespace

std::vector<TouchTarget> TouchTargets::collect(Node* scene, const Size& window) {
    std::vector<TouchTarget> out;
    if (scene) {
        visit(*scene, Rect(0.f, 0.f, window.width, window.height), false, out);
    }
    return out;
}

} // namespace engine::headless

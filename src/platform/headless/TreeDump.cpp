/*
 * Turns a node tree into a flat JSON array in two passes: the first numbers the nodes, the second
 * writes them in drawing order. They are separate because a child below z 0 is written before its
 * parent, yet must already name the parent's id.
 */
#include "platform/headless/TreeDump.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Three decimals keep the journal readable and stable across float noise.
double round3(float v) {
    // For example, 1.23456 becomes 1.235, and -0.0004 rounds to negative zero, which the next line
    // turns into plain 0.
    const double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r; // no "-0"
}

Json box(const Rect& r) {
    return Json::array(
        {round3(r.origin.x), round3(r.origin.y), round3(r.size.width), round3(r.size.height)});
}

void assignIds(Node* node, std::unordered_map<const Node*, int>& ids) {
    ids.emplace(node, static_cast<int>(ids.size()) + 1);
    for (Node* child : node->getChildren()) {
        assignIds(child, ids);
    }
}

Json entry(Node* node, const std::unordered_map<const Node*, int>& ids, bool isRoot) {
    Json j = Json::object();
    j["id"] = ids.at(node);
    // The dumped root may itself hang under a node outside the dump; that parent has no id, and
    // ids.at() would throw for it.
    if (isRoot || !node->getParent()) {
        j["parent"] = nullptr;
    } else {
        j["parent"] = ids.at(node->getParent());
    }
    j["type"] = node->typeName();
    const std::string cls = node->className();
    // Missing values are written as null, so each entry has the same keys.
    j["cls"] = cls.empty() ? Json(nullptr) : Json(cls);
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        j["image"] = sprite->imageFile().empty() ? Json(nullptr) : Json(sprite->imageFile());
    } else {
        j["image"] = nullptr;
    }
    j["x"] = round3(node->getPositionX());
    j["y"] = round3(node->getPositionY());
    j["sx"] = round3(node->getScaleX());
    j["sy"] = round3(node->getScaleY());
    j["rot"] = round3(node->getRotation());
    j["z"] = node->getZOrder();
    j["tag"] = node->getTag();
    j["visible"] = node->isVisible();
    j["opacity"] = node->getOpacity();
    const Color3B& c = node->getColor();
    j["color"] = Json::array({c.r, c.g, c.b});
    j["box"] = box(node->boundingBox());
    j["wbox"] = box(node->worldBoundingBox());
    return j;
}

void emit(Node* node, const std::unordered_map<const Node*, int>& ids, bool isRoot, Json& out) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z, as it stops at the first one not below 0. With
    // children at -1, 0 and 2 the output is -1, the node, 0, 2.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        emit(children[i], ids, false, out);
    }
    out.push_back(entry(node, ids, isRoot));
    for (; i < children.size(); ++i) {
        emit(children[i], ids, false, out);
    }
}

} // namespace

nlohmann::ordered_json dumpTree(Node* root) {
    Json out = Json::array();
    if (!root) {
        return out;
    }
    std::unordered_map<const Node*, int> ids;
    assignIds(root, ids);
    emit(root, ids, true, out);
    return out;
}

} // namespace engine

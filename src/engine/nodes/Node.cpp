/*
 * Keeps a tree of reference-counted nodes, where a parent retains its children and holds them
 * sorted by z, then by insertion. Entering, leaving and cleanup pass from a node down through its
 * children, and m_running decides whether a newly added child enters at once. Transforms are
 * worked out from the current fields on each call, with nothing cached. Actions and timers are
 * held by the current engine, to which the node passes itself as the target.
 */
#include "engine/nodes/Node.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/nodes/GridBase.h"
#include "engine/nodes/NodeActions.h"

#include <algorithm>

namespace engine {

Node* Node::create() {
    auto* node = new Node();
    node->autorelease();
    return node;
}

// Out of line: the grid it may hold is only declared in the header.
Node::Node() = default;

Node::~Node() {
    // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
    // release. Neither onExit nor cleanup is run for it here.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

// --- hierarchy -------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Null is let through to the last overload, which ignores it; the tests here only avoid
    // reading its fields.
    addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        return;
    }
    // A node has one parent at a time: to move it, remove it from the old one first.
    if (child->m_parent || child == this) {
        logWarning("node already has a parent; not added again");
        return;
    }
    child->retain();
    // The z must be set before insertChild, which sorts by it, and the parent before onEnter,
    // whose code may use it or remove the child again.
    child->m_zOrder = z;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    if (m_running) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child) {
    child->m_orderOfArrival = m_nextArrival++;
    // After every sibling of the same or lower z: drawing order is z, then insertion.
    const auto pos =
        std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                         [](int z, const Node* sibling) { return z < sibling->m_zOrder; });
    // Beside siblings of z 0, 0 and 5, a new child of z 0 goes in at index 2 and one of z 5 at
    // index 3.
    m_children.insert(pos, child);
}

// Runs onExit, then cleanup, and only then unlinks, so the child still has its parent during both
// callbacks.
void Node::detachChild(std::size_t index, bool cleanup) {
    // Keep the child alive until it is fully detached; it may be inside its own callback.
    RefPtr<Node> child(m_children[index]);
    if (child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have changed the children; find the child again (it is usually still
    // where it was, and looking there first keeps removing all children linear).
    auto it = m_children.end();
    if (index < m_children.size() && m_children[index] == child.get()) {
        it = m_children.begin() + static_cast<std::ptrdiff_t>(index);
    } else {
        it = std::find(m_children.begin(), m_children.end(), child.get());
        // A callback has already removed the child, and that inner call gave up the parent's
        // reference; releasing again would be one too many.
        if (it == m_children.end()) {
            return;
        }
    }
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        return;
    }
    detachChild(static_cast<std::size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // Works from the back, so erasing shifts no siblings. The size is read afresh each round
    // because callbacks may add or remove children.
    while (!m_children.empty()) {
        detachChild(m_children.size() - 1, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only; if several share the tag, the first in drawing order is
    // returned.
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        return;
    }
    // Put back even when z is unchanged, which moves the child behind its equals. It keeps its
    // parent and reference, and onExit and onEnter are not called.
    m_children.erase(it);
    child->m_zOrder = z;
    insertChild(child);
}

void Node::setZOrder(int z) {
    // The parent's list is sorted by z, so with a parent the change must go through it.
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_zOrder = z;
    }
}

// --- transform -------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = m_position;
    // The position then names the unscaled bottom-left corner; adding the anchor turns it into the
    // anchor's place, which the formula below expects.
    if (m_ignoreAnchorPointForPosition) {
        origin += anchor;
    }
    // translate(origin) · rotate(-rotation) · scale · translate(-anchor), written out.
    const float radians = -degreesToRadians(m_rotation);
    // A rotation of 90 gives c = 0 and s = -1, so the x axis turns to (0, -1), which is clockwise
    // where y points up.
    const float c = std::cos(radians), s = std::sin(radians);
    AffineTransform t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    // Makes the anchor land on origin. With origin (100, 50), anchor (10, 10), scale 2 and no
    // rotation, tx is 100 - 20 = 80 and ty is 30, and the anchor's x maps to 2 · 10 + 80 = 100.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) {
        // The parent goes on the left, so a point passes through the node's own transform first
        // and the root's last.
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

// --- grid effect -----------------------------------------------------------------------

void Node::setGrid(GridBase* grid) {
    m_grid = grid;
}

// --- lifecycle -------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk: a child added by a callback is missing from the snapshot and relies on
    // addChild to enter it.
    m_running = true;
    resumeSchedulerAndActions();
    // A child's onEnter may add or remove siblings; walk a retained snapshot.
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : children) {
        // An earlier sibling's onEnter may have removed this child, or removed and added it again,
        // in which case it is already running.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the walk, so a child added by a callback now is not entered into a node that
    // is leaving.
    m_running = false;
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // Drops for the whole subtree what onExit only pauses. Removal with cleanup false skips this,
    // so the node can take up again when it is added back.
    stopAllActions();
    unscheduleAllSelectors();
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const RefPtr<Node>& child : children) {
        child->cleanup();
    }
}

// --- actions ---------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action) {
        // The last argument tells the engine that the node is not running yet; onEnter later calls
        // resumeSchedulerAndActions.
        EngineContext::current().nodeActions().addAction(action, this, !m_running);
    }
    return action;
}

void Node::stopAllActions() {
    // Checked because cleanup comes through here and may run with no engine current. runAction and
    // the stop methods by action or tag need one.
    if (EngineContext::hasCurrent()) {
        EngineContext::current().nodeActions().removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(Action* action) {
    EngineContext::current().nodeActions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    EngineContext::current().nodeActions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    // The cast is needed only to name this node as the target to search.
    return EngineContext::current().nodeActions().getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::numberOfRunningActions() const {
    return EngineContext::current().nodeActions().numberOfRunningActionsInTarget(
        const_cast<Node*>(this));
}

// --- timers ----------------------------------------------------------------------------

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    EngineContext::current().nodeTimers().schedule(this, key, std::move(callback), interval, repeat,
                                                   delay, !m_running);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    // Interval 0 and repeat 0 leave the delay as the only timing.
    schedule(key, std::move(callback), 0.f, 0, delay);
}

void Node::unschedule(const std::string& key) {
    EngineContext::current().nodeTimers().unschedule(this, key);
}

void Node::unscheduleAllSelectors() {
    if (EngineContext::hasCurrent()) {
        EngineContext::current().nodeTimers().unscheduleAllForTarget(this);
    }
}

bool Node::isScheduled(const std::string& key) const {
    return EngineContext::current().nodeTimers().isScheduled(const_cast<Node*>(this), key);
}

void Node::scheduleUpdate() {
    EngineContext::current().nodeTimers().scheduleUpdate(this, !m_running);
}

void Node::unscheduleUpdate() {
    EngineContext::current().nodeTimers().unscheduleUpdate(this);
}

void Node::pauseSchedulerAndActions() {
    // onExit comes through here and onEnter through the method below, so a tree can enter and
    // leave with no engine current.
    if (EngineContext::hasCurrent()) {
        EngineContext::current().nodeTimers().pauseTarget(this);
    }
}

void Node::resumeSchedulerAndActions() {
    if (EngineContext::hasCurrent()) {
        EngineContext::current().nodeTimers().resumeTarget(this);
    }
}

} // namespace engine

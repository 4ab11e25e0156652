#pragma once

namespace engine {

class Action;
class Node;

// What a node asks of the action manager for its own actions. The manager above the
// nodes implements it; a node reaches it through the engine context.
class NodeActions {
public:
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual Action* getActionByTag(int tag, Node* target) const = 0;
    virtual unsigned numberOfRunningActionsInTarget(Node* target) const = 0;

protected:
    NodeActions() = default;
    NodeActions(const NodeActions&) = default;
    NodeActions& operator=(const NodeActions&) = default;
    ~NodeActions() = default;
};

} // namespace engine

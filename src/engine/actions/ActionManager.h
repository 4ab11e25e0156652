#pragma once

#include "engine/nodes/NodeActions.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Steps every running action once a frame. Holds a reference to each action and to its
// target while the action runs. Actions may be added or removed at any time, also from
// inside a step (even the action being stepped); an action added during a frame takes
// its first step in the next frame's update.
class ActionManager final : public NodeActions {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target` (calls startWithTarget). A target added paused stays
    // paused until resumeTarget. Adding an action that is already running restarts it.
    void addAction(Action* action, Node* target, bool paused) override;
    // Stops the action (calls stop() if it still has a target) and forgets it; it takes no
    // further step.
    void removeAction(Action* action) override;
    void removeAllActionsFromTarget(Node* target) override;
    // Removes the first running action of the target with that tag.
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const override;
    unsigned numberOfRunningActionsInTarget(Node* target) const override;

    // Pausing a target that has no action does nothing; the node passes its running state
    // with each new action instead.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Marks the start of a frame: actions added from now on wait for the next frame.
    // (update() does this itself when the director did not.)
    void beginFrame();
    // Steps every action of every unpaused target, in the order they were added; a done
    // action is stopped and forgotten.
    void update(float dt);

private:
    struct Slot {
        Action* action;
        std::uint64_t generation;
        bool removed;
    };
    struct TargetEntry {
        Node* target; // null once the entry has no action left (it waits to be dropped)
        bool paused;
        bool dirty = false; // has removed slots waiting for compact()
        std::vector<Slot> slots;
        unsigned live = 0;
    };

    TargetEntry* entryFor(Node* target) const;
    void removeSlot(TargetEntry& entry, std::size_t index);
    void compact();

    // In the order targets got their first action: the update order.
    std::vector<std::unique_ptr<TargetEntry>> m_targets;
    std::unordered_map<Node*, TargetEntry*> m_index;
    // Where each running action is, so that adding and removing one costs the same however
    // many targets run actions (tearing down N animated nodes stays linear).
    std::unordered_map<const Action*, TargetEntry*> m_actionEntry;
    std::vector<TargetEntry*> m_dirty;
    std::size_t m_emptyEntries = 0;
    std::uint64_t m_generation = 0;
    bool m_frameMarked = false;
    bool m_updating = false;
    bool m_needsCompact = false;
};

} // namespace engine

#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::entryFor(Node* target) const {
    const auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    // Both may lose their last other reference in the removal below.
    RefPtr<Action> keepAction(action);
    RefPtr<Node> keepTarget(target);
    // Re-adding a running action would step it twice a frame; restart it instead.
    removeAction(action);
    TargetEntry* entry = entryFor(target);
    if (!entry) {
        auto owned = std::make_unique<TargetEntry>();
        owned->target = target;
        owned->paused = paused;
        target->retain();
        entry = owned.get();
        m_index.emplace(target, entry);
        m_targets.push_back(std::move(owned));
    }
    action->retain();
    m_actionEntry[action] = entry;
    entry->slots.push_back({action, m_generation, false});
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::removeSlot(TargetEntry& entry, std::size_t index) {
    Slot& slot = entry.slots[index];
    if (slot.removed) {
        return;
    }
    slot.removed = true;
    --entry.live;
    Action* action = slot.action;
    slot.action = nullptr;
    m_actionEntry.erase(action);
    if (!entry.dirty) {
        entry.dirty = true;
        m_dirty.push_back(&entry);
    }
    m_needsCompact = true;
    // A removed action must know it no longer runs: a sequence stepping through its parts
    // when a callback stops it has to halt instead of running the rest. Done actions were
    // stopped by the update loop already.
    if (action->getTarget()) {
        action->stop();
    }
    // The update loop holds its own reference to an action it is stepping.
    action->release();
    if (!m_updating) {
        compact();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    const auto it = m_actionEntry.find(action);
    if (it == m_actionEntry.end()) {
        return;
    }
    TargetEntry& entry = *it->second;
    for (std::size_t i = 0; i < entry.slots.size(); ++i) {
        if (entry.slots[i].action == action) {
            removeSlot(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = entryFor(target);
    if (!entry) {
        return;
    }
    const bool wasUpdating = m_updating;
    // Defer compaction so the entry stays valid while its slots go.
    m_updating = true;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        removeSlot(*entry, i);
    }
    m_updating = wasUpdating;
    if (!m_updating) {
        compact();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = entryFor(target);
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        const Slot& slot = entry->slots[i];
        if (!slot.removed && slot.action->getTag() == tag) {
            removeSlot(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    const bool wasUpdating = m_updating;
    m_updating = true;
    for (std::size_t t = 0; t < m_targets.size(); ++t) {
        TargetEntry& entry = *m_targets[t];
        for (std::size_t i = 0; i < entry.slots.size(); ++i) {
            removeSlot(entry, i);
        }
    }
    m_updating = wasUpdating;
    if (!m_updating) {
        compact();
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const TargetEntry* entry = entryFor(target);
    if (!entry) {
        return nullptr;
    }
    for (const Slot& slot : entry->slots) {
        if (!slot.removed && slot.action->getTag() == tag) {
            return slot.action;
        }
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const TargetEntry* entry = entryFor(target);
    return entry ? entry->live : 0u;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = entryFor(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = entryFor(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(Node* target) const {
    const TargetEntry* entry = entryFor(target);
    return entry && entry->paused;
}

void ActionManager::beginFrame() {
    ++m_generation;
    m_frameMarked = true;
}

void ActionManager::update(float dt) {
    if (!m_frameMarked) {
        ++m_generation;
    }
    m_frameMarked = false;
    const std::uint64_t current = m_generation;
    const bool wasUpdating = m_updating;
    m_updating = true;
    // Indexes, not iterators: steps may add targets and actions.
    for (std::size_t t = 0; t < m_targets.size(); ++t) {
        TargetEntry* entry = m_targets[t].get();
        if (entry->paused || entry->live == 0) {
            continue;
        }
        for (std::size_t i = 0; i < entry->slots.size(); ++i) {
            if (entry->paused) {
                break;
            }
            Slot& slot = entry->slots[i];
            if (slot.removed || slot.generation == current) {
                continue;
            }
            // The step may remove this action or its whole target; both stay alive
            // until it returns.
            RefPtr<Action> action(slot.action);
            RefPtr<Node> target(entry->target);
            action->step(dt);
            // `slot` may have moved if the step added actions to this target.
            Slot& after = entry->slots[i];
            if (!after.removed && action->isDone()) {
                action->stop();
                removeSlot(*entry, i);
            }
        }
    }
    m_updating = wasUpdating;
    if (!m_updating && m_needsCompact) {
        compact();
    }
}

void ActionManager::compact() {
    m_needsCompact = false;
    std::vector<Node*> released;
    // Only entries that lost actions are visited.
    for (TargetEntry* entry : m_dirty) {
        entry->dirty = false;
        std::erase_if(entry->slots, [](const Slot& s) { return s.removed; });
        if (entry->slots.empty() && entry->target) {
            m_index.erase(entry->target);
            released.push_back(entry->target);
            entry->target = nullptr;
            ++m_emptyEntries;
        }
    }
    m_dirty.clear();
    // Empty entries are dropped once they are half of the list, so the cost of dropping
    // them stays proportional to the number removed.
    if (m_emptyEntries * 2 > m_targets.size()) {
        std::erase_if(m_targets, [](const std::unique_ptr<TargetEntry>& e) { return !e->target; });
        m_emptyEntries = 0;
    }
    // Releasing last: a node's destructor may call back into the manager.
    for (Node* node : released) {
        node->release();
    }
}

} // namespace engine

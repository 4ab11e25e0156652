#pragma once

#include "engine/core/Ref.h"
#include "engine/touch/TouchPhase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SetTouchHandler;
class TargetedTouchHandler;
class Touch;

// Hands each phase's touches to the registered handlers.
//
// Targeted handlers run first, by priority (lower first; equal priorities keep
// registration order). A handler that claims a touch at began gets its later phases; a
// swallowing handler takes a touch it claimed away from every handler after it. Set
// handlers, also by priority, then get the remaining touches of each phase as one set
// (they are not called with an empty set).
//
// Registering or removing during a dispatch takes effect once the dispatch is over.
// Handlers that are Refs are retained while registered.
class TouchDispatcher {
public:
    TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    // Registering a handler that is already registered changes nothing.
    void addTargetedDelegate(TargetedTouchHandler* handler, int priority, bool swallows);
    void addStandardDelegate(SetTouchHandler* handler, int priority);
    void removeDelegate(TargetedTouchHandler* handler);
    void removeDelegate(SetTouchHandler* handler);
    void removeAllDelegates();

    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);
    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);

    bool isDispatching() const { return m_dispatching; }
    std::size_t handlerCount() const { return m_targeted.size() + m_standard.size(); }

private:
    struct Targeted {
        TargetedTouchHandler* handler;
        RefPtr<Ref> owner;
        int priority;
        bool swallows;
        std::uint64_t order;
        std::vector<RefPtr<Touch>> claimed;
    };
    struct Standard {
        SetTouchHandler* handler;
        RefPtr<Ref> owner;
        int priority;
        std::uint64_t order;
    };
    struct Change {
        enum class Kind { AddTargeted, AddStandard, RemoveTargeted, RemoveStandard, RemoveAll };
        Kind kind = Kind::RemoveAll;
        TargetedTouchHandler* targeted = nullptr;
        SetTouchHandler* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        RefPtr<Ref> owner;
    };

    void apply(Change change);
    void applyPending();

    std::vector<Targeted> m_targeted;
    std::vector<Standard> m_standard;
    std::vector<Change> m_pending;
    std::uint64_t m_nextOrder = 0;
    bool m_dispatching = false;
};

} // namespace engine

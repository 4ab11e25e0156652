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
// Registering or removing during a dispatch takes effect once the dispatch is over, with
// one exception: a handler removed during a dispatch (its node left the scene, or it was
// unregistered) is called no more in that dispatch, neither for the rest of the set nor
// by later handlers' turns; registered again in the same dispatch, it starts afresh after
// it. Until the dispatch ends, the touches a removed swallowing handler had claimed stay
// away from the handlers after it, as they did when it took them. A removed handler's
// claims go with it: it never gets a later phase of a touch it claimed before.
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
        // Removed during the current dispatch; erased once it is over.
        bool removed = false;
    };
    struct Standard {
        SetTouchHandler* handler;
        RefPtr<Ref> owner;
        int priority;
        std::uint64_t order;
        bool removed = false;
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
    // Stops calls to the handlers a removal names, for the rest of this dispatch.
    void markRemoved(const Change& removal);

    std::vector<Targeted> m_targeted;
    std::vector<Standard> m_standard;
    std::vector<Change> m_pending;
    std::uint64_t m_nextOrder = 0;
    bool m_dispatching = false;
};

} // namespace engine

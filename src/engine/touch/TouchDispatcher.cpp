/*
 * Routes one phase's touches through two lists sorted by priority: targeted handlers first, which
 * can take touches out of a working set, then set handlers, which get what is left. Registration
 * and removal both go through apply, which edits the lists at once when idle but queues the change
 * while m_dispatching is set, so indexes and references into the lists hold across handler calls.
 * The outermost dispatch lowers the flag and replays the queue; one started from inside a handler
 * leaves both to it.
 */
#include "engine/touch/TouchDispatcher.h"

#include "engine/touch/SetTouchHandler.h"
#include "engine/touch/TargetedTouchHandler.h"
#include "engine/touch/Touch.h"

#include <algorithm>

namespace engine {

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    m_dispatching = false;
    m_pending.clear();
    m_targeted.clear();
    m_standard.clear();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchHandler* handler, int priority,
                                          bool swallows) {
    if (!handler) {
        return;
    }
    Change c;
    c.kind = Change::Kind::AddTargeted;
    c.targeted = handler;
    c.priority = priority;
    c.swallows = swallows;
    // A handler that is also a Ref is retained by its queued change and then by its entry. For any
    // other the cast gives null, and the caller must keep it alive while it is registered.
    c.owner = dynamic_cast<Ref*>(handler);
    apply(std::move(c));
}

void TouchDispatcher::addStandardDelegate(SetTouchHandler* handler, int priority) {
    if (!handler) {
        return;
    }
    Change c;
    c.kind = Change::Kind::AddStandard;
    c.standard = handler;
    c.priority = priority;
    c.owner = dynamic_cast<Ref*>(handler);
    apply(std::move(c));
}

// Just the address is stored and compared, so a queued removal does not call into the handler or
// keep it alive.
void TouchDispatcher::removeDelegate(TargetedTouchHandler* handler) {
    Change c;
    c.kind = Change::Kind::RemoveTargeted;
    c.targeted = handler;
    apply(std::move(c));
}

void TouchDispatcher::removeDelegate(SetTouchHandler* handler) {
    Change c;
    c.kind = Change::Kind::RemoveStandard;
    c.standard = handler;
    apply(std::move(c));
}

void TouchDispatcher::removeAllDelegates() {
    Change c;
    c.kind = Change::Kind::RemoveAll;
    apply(std::move(c));
}

// The two Add kinds match nothing here, so apply can pass in whatever change it is about to queue.
// Entries are flagged and not erased, because dispatch is still walking the lists by index.
void TouchDispatcher::markRemoved(const Change& removal) {
    for (Targeted& t : m_targeted) {
        if (removal.kind == Change::Kind::RemoveAll ||
            (removal.kind == Change::Kind::RemoveTargeted && t.handler == removal.targeted)) {
            t.removed = true;
        }
    }
    for (Standard& s : m_standard) {
        if (removal.kind == Change::Kind::RemoveAll ||
            (removal.kind == Change::Kind::RemoveStandard && s.handler == removal.standard)) {
            s.removed = true;
        }
    }
}

void TouchDispatcher::apply(Change change) {
    if (m_dispatching) {
        // A handler removed now (its node left the scene, or it was unregistered) may have
        // reset itself already: it must not be handed the rest of the set.
        markRemoved(change);
        // Replayed in call order: a removal followed by a registration of the same handler erases
        // the old entry with its claims, then inserts a new one behind its equals in priority.
        m_pending.push_back(std::move(change));
        return;
    }
    switch (change.kind) {
    case Change::Kind::AddTargeted: {
        const bool known =
            std::any_of(m_targeted.begin(), m_targeted.end(),
                        [&](const Targeted& t) { return t.handler == change.targeted; });
        // The existing entry keeps its priority, swallowing and claims. To change a priority the
        // handler has to be removed first, which drops its claims.
        if (known) {
            return;
        }
        Targeted entry{change.targeted, change.owner,  change.priority,
                       change.swallows, m_nextOrder++, {}};
        // Stable: after every handler of the same priority.
        const auto pos =
            std::upper_bound(m_targeted.begin(), m_targeted.end(), entry.priority,
                             [](int priority, const Targeted& t) { return priority < t.priority; });
        // With priorities 0, 5, 5 and 10 in the list, a new 5 lands at index 3, just before the
        // 10.
        m_targeted.insert(pos, std::move(entry));
        return;
    }
    case Change::Kind::AddStandard: {
        const bool known =
            std::any_of(m_standard.begin(), m_standard.end(),
                        [&](const Standard& s) { return s.handler == change.standard; });
        if (known) {
            return;
        }
        Standard entry{change.standard, change.owner, change.priority, m_nextOrder++};
        const auto pos =
            std::upper_bound(m_standard.begin(), m_standard.end(), entry.priority,
                             [](int priority, const Standard& s) { return priority < s.priority; });
        m_standard.insert(pos, std::move(entry));
        return;
    }
    case Change::Kind::RemoveTargeted:
        std::erase_if(m_targeted, [&](const Targeted& t) { return t.handler == change.targeted; });
        return;
    case Change::Kind::RemoveStandard:
        std::erase_if(m_standard, [&](const Standard& s) { return s.handler == change.standard; });
        return;
    case Change::Kind::RemoveAll:
        m_targeted.clear();
        m_standard.clear();
        return;
    }
}

// Must run with m_dispatching false, or apply would queue each change again and the loop would not
// end. The queue is swapped out first, so anything queued during the replay goes into a fresh
// vector, not the one being walked, and is picked up by the next round.
void TouchDispatcher::applyPending() {
    while (!m_pending.empty()) {
        std::vector<Change> pending;
        pending.swap(m_pending);
        for (Change& c : pending) {
            apply(std::move(c));
        }
    }
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) {
    dispatch(TouchPhase::Began, touches);
}

void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) {
    dispatch(TouchPhase::Moved, touches);
}

void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) {
    dispatch(TouchPhase::Ended, touches);
}

void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) {
    dispatch(TouchPhase::Cancelled, touches);
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    // When a handler starts a dispatch of its own, the inner call must leave the flag set on
    // return, since the outer loops still hold an index and a reference into the lists.
    const bool outermost = !m_dispatching;
    m_dispatching = true;
    // The touches stay alive for the whole dispatch, whatever the handlers do.
    const std::vector<RefPtr<Touch>> keep(touches.begin(), touches.end());
    std::vector<Touch*> remaining(touches);
    const auto removeRemaining = [&remaining](Touch* t) { std::erase(remaining, t); };

    // The lists do not change during a dispatch (changes are queued), so indexes hold.
    for (std::size_t i = 0; i < m_targeted.size() && !remaining.empty(); ++i) {
        Targeted& entry = m_targeted[i];
        // A copy: claiming a touch erases it from `remaining` while we walk the set.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::vector<Touch*> candidates(remaining);
        for (Touch* touch : candidates) {
            if (phase == TouchPhase::Began) {
                // Checked before each touch, as the handler may have been removed by its own
                // previous call. It can claim nothing more, so the rest of the set passes on to
                // the handlers after it.
                if (entry.removed) {
                    break;
                }
                if (entry.handler->onTouchBegan(touch)) {
                    // The claim retains the touch between phases. Later phases are matched by
                    // address, so the caller has to pass the same Touch object from began to ended
                    // or cancelled.
                    entry.claimed.emplace_back(touch);
                    if (entry.swallows) {
                        removeRemaining(touch);
                    }
                }
                continue;
            }
            const auto claim =
                std::find_if(entry.claimed.begin(), entry.claimed.end(),
                             [touch](const RefPtr<Touch>& c) { return c.get() == touch; });
            if (claim == entry.claimed.end()) {
                continue;
            }
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                // Dropped before the handler is called, so a nested dispatch of the same touch
                // does not deliver its last phase twice. The touch itself lives on through keep.
                entry.claimed.erase(claim);
            }
            if (entry.removed) {
                // Not called, but what it swallowed stays swallowed until the dispatch ends.
                if (entry.swallows) {
                    removeRemaining(touch);
                }
                continue;
            }
            switch (phase) {
            case TouchPhase::Moved:
                entry.handler->onTouchMoved(touch);
                break;
            case TouchPhase::Ended:
                entry.handler->onTouchEnded(touch);
                break;
            case TouchPhase::Cancelled:
                entry.handler->onTouchCancelled(touch);
                break;
            case TouchPhase::Began:
                break;
            }
            // Every phase starts again from the full set, so swallowing is repeated from the
            // claim. If A and B move and this handler swallowed A at began, later handlers see
            // just B. Without swallowing the touch stays in the set, and several handlers can hold
            // a claim on it.
            if (entry.swallows) {
                removeRemaining(touch);
            }
        }
    }

    for (std::size_t i = 0; i < m_standard.size() && !remaining.empty(); ++i) {
        // Read afresh on each turn, because a handler called earlier in this loop may have removed
        // this one.
        if (m_standard[i].removed) {
            continue;
        }
        SetTouchHandler* handler = m_standard[i].handler;
        switch (phase) {
        case TouchPhase::Began:
            handler->onTouchesBegan(remaining);
            break;
        case TouchPhase::Moved:
            handler->onTouchesMoved(remaining);
            break;
        case TouchPhase::Ended:
            handler->onTouchesEnded(remaining);
            break;
        case TouchPhase::Cancelled:
            handler->onTouchesCancelled(remaining);
            break;
        }
    }

    if (outermost) {
        m_dispatching = false;
        applyPending();
    }
}

} // namespace engine

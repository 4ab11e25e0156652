#pragma once

#include "engine/nodes/Menu.h"

namespace engine {
class Action;
class MenuItem;
class Node;
} // namespace engine

// Button holders: the engine's menu, which claims and swallows a touch that begins on one
// of its visible, enabled buttons and activates the button when the touch ends on it.
// The touch-phase holders derive from this class.
class QelButton : public engine::Menu {
public:
    // A plain holder with exactly this one button at its origin, placed at (x, y) and added
    // to the parent at z-order 0. Any further arguments (more buttons, a closing null) are
    // ignored, as callers have always passed them.
    template <class... Ignored>
    static engine::Menu* btnAdd(engine::MenuItem* button, engine::Node* parent, float x, float y,
                                Ignored&&...) {
        return addHolder(button, parent, x, y);
    }

    static engine::Action* applyAction(engine::Node* holder, engine::Action* action);

private:
    static engine::Menu* addHolder(engine::MenuItem* button, engine::Node* parent, float x,
                                   float y);
};

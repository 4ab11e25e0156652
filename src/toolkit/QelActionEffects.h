#pragma once

#include "toolkit/ActionEffects.h"

namespace engine {
class Action;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
} // namespace engine

// Builds one of the ActionEffects and runs it on the node at once (a sprite, an image
// button or a button holder): wait `delay`, then the movement. Returns the running action,
// or null (and nothing happens) for an effect number outside 0..10.
class QelActionEffects {
public:
    static engine::Action* QelEntryAction(engine::Sprite* node, float duration, float delay,
                                          int effect);
    static engine::Action* QelEntryAction(engine::Sprite* node, float duration, int effect);
    static engine::Action* QelEntryAction(engine::Sprite* node, int effect);

    static engine::Action* QelEntryAction(engine::MenuItemImage* node, float duration, float delay,
                                          int effect);
    static engine::Action* QelEntryAction(engine::MenuItemImage* node, float duration, int effect);
    static engine::Action* QelEntryAction(engine::MenuItemImage* node, int effect);

    static engine::Action* QelEntryAction(engine::Menu* node, float duration, float delay,
                                          int effect);
    static engine::Action* QelEntryAction(engine::Menu* node, float duration, int effect);
    static engine::Action* QelEntryAction(engine::Menu* node, int effect);

private:
    static engine::Action* run(engine::Node* node, float duration, float delay, int effect);
};

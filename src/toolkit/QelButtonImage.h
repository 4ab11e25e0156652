#pragma once

#include "engine/nodes/MenuItemImage.h"

#include <functional>
#include <string>

namespace engine {
class Action;
class Ref;
} // namespace engine

// Image buttons: a normal picture, a selected one while pressed, and a selector called
// with the button when it is activated. A button is not touchable until a holder
// (QelButton::btnAdd or a touch-phase holder) takes it.
class QelButtonImage : public engine::MenuItemImage {
public:
    using Selector = std::function<void(engine::Ref* sender)>;

    // An empty `selected` keeps the normal picture while pressed.
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                           Selector selector);
    // The selector is a member of the target, called on the target.
    template <class Target>
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                           Target* target, void (Target::*selector)(engine::Ref*)) {
        return imageAdd(normal, selected,
                        [target, selector](engine::Ref* sender) { (target->*selector)(sender); });
    }

    // A new sprite from the file becomes the normal (selected) picture.
    static void changeNormalImage(engine::MenuItemImage* button, const std::string& file);
    static void changeSelectedImage(engine::MenuItemImage* button, const std::string& file);

    static void applyScale(engine::Node* button, float s);
    static void applyScaleX(engine::Node* button, float s);
    static void applyScaleY(engine::Node* button, float s);
    static void applyAnchorPoint(engine::Node* button, float ax, float ay);
    static void applyTag(engine::Node* button, int tag);
    static engine::Action* applyAction(engine::Node* button, engine::Action* action);
};

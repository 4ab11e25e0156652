/*
 * Builds image buttons and adjusts them by handing each call straight to the engine, keeping no
 * state of its own. The header's overload for a target and a member function wraps both in a
 * lambda and ends in the imageAdd here, so both forms of selector take one path.
 */
#include "toolkit/QelButtonImage.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"

// A selector wrapped by that overload holds the target as a bare pointer, so the target must still
// exist whenever the button is activated.
engine::MenuItemImage* QelButtonImage::imageAdd(const std::string& normal,
                                                const std::string& selected, Selector selector) {
    // The engine shows the normal picture while pressed when there is no selected one.
    return engine::MenuItemImage::create(normal, selected, std::move(selector));
}

void QelButtonImage::changeNormalImage(engine::MenuItemImage* button, const std::string& file) {
    button->setNormalImage(engine::Sprite::create(file));
}

void QelButtonImage::changeSelectedImage(engine::MenuItemImage* button, const std::string& file) {
    button->setSelectedImage(engine::Sprite::create(file));
}

void QelButtonImage::applyScale(engine::Node* button, float s) {
    button->setScale(s);
}
void QelButtonImage::applyScaleX(engine::Node* button, float s) {
    button->setScaleX(s);
}
void QelButtonImage::applyScaleY(engine::Node* button, float s) {
    button->setScaleY(s);
}

void QelButtonImage::applyAnchorPoint(engine::Node* button, float ax, float ay) {
    button->setAnchorPoint({ax, ay});
}

void QelButtonImage::applyTag(engine::Node* button, int tag) {
    button->setTag(tag);
}

engine::Action* QelButtonImage::applyAction(engine::Node* button, engine::Action* action) {
    return button->runAction(action);
}

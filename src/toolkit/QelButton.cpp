#include "toolkit/QelButton.h"

#include "engine/actions/Action.h"
#include "engine/nodes/MenuItem.h"

engine::Menu* QelButton::addHolder(engine::MenuItem* button, engine::Node* parent, float x,
                                   float y) {
    engine::Menu* holder = engine::Menu::create({button});
    // The holder is the buttons' origin, so the button sits exactly at (x, y).
    button->setPosition(0, 0);
    holder->setPosition(x, y);
    parent->addChild(holder, 0);
    return holder;
}

engine::Action* QelButton::applyAction(engine::Node* holder, engine::Action* action) {
    return holder->runAction(action);
}

/*
 * Sets up a menu that fires at touch end, provided the finger's y lies between two limits scaled
 * to the window.
 */
#include "toolkit/MenuPanel.h"

#include "app/Layout.h"
#include "engine/touch/Touch.h"

MenuPanel::MenuPanel() : QelPhaseMenu(FirePhase::Ended, 0, false) {}

MenuPanel* MenuPanel::createWithArray(const std::vector<engine::MenuItem*>& buttons) {
    return make<MenuPanel>(buttons);
}

bool MenuPanel::firesAtEnd(engine::Touch* touch) {
    const float y = touch->getLocation().y;
    return y > Layout::y(kBandBottom) && y < Layout::y(kBandTop);
}

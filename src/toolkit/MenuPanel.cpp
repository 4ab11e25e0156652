#include "toolkit/MenuPanel.h"

#include "base/Layout.h"
#include "engine/touch/Touch.h"

MenuPanel::MenuPanel() : QelPhaseMenu(FirePhase::Ended, 0, false) {}

MenuPanel* MenuPanel::createWithArray(const std::vector<engine::MenuItem*>& buttons) {
    return make<MenuPanel>(buttons);
}

engine::MenuItem* MenuPanel::buttonAtEnd(engine::Touch* touch) {
    // A strip's finger may end on another thumbnail than its last move reported: the
    // one it is lifted from is the one the player chose.
    return itemForTouch(touch);
}

bool MenuPanel::firesAtEnd(engine::Touch* touch) {
    const float y = touch->getLocation().y;
    return y > Layout::y(kBandBottom) && y < Layout::y(kBandTop);
}

/*
 * Fires a row's button at touch end unless the finger dragged too far, judging by the x positions
 * recorded through the base class's touch hooks.
 */
#include "toolkit/QelScrollingMenu.h"

#include "engine/touch/Touch.h"

QelScrollingMenu::QelScrollingMenu()
    : QelPhaseMenu(FirePhase::Ended, engine::Menu::kDefaultPriority, true) {}

QelScrollingMenu* QelScrollingMenu::createWithArray(const std::vector<engine::MenuItem*>& buttons) {
    return make<QelScrollingMenu>(buttons);
}

void QelScrollingMenu::touchBegan(engine::Touch* touch) {
    m_startX = touch->getLocation().x;
    m_lastMoveX = m_startX;
}

void QelScrollingMenu::touchMoved(engine::Touch* touch) {
    m_lastMoveX = touch->getLocation().x;
}

bool QelScrollingMenu::firesAtEnd(engine::Touch* touch) {
    m_endX = touch->getLocation().x;
    const float s = m_startX;
    const float m = m_lastMoveX;
    const float e = m_endX;
    // With s = 100 and m = 120, ending at 114 fires and ending at 115 does not.
    if (m > s) {
        return e - s < kDragDistance;
    }
    if (m < s) {
        return e == s || s - e < kDragDistance;
    }
    // Also reached when the last move returned exactly to the start.
    return true;
}

/*
 * Sets up a holder that fires on touch begin, at priority 0, non-swallowing.
 */
#include "toolkit/QelMoveMenu.h"

QelMoveMenu::QelMoveMenu() : QelPhaseMenu(FirePhase::Began, 0, false) {}

QelMoveMenu* QelMoveMenu::createWithArray(const QelArray* buttons) {
    return make<QelMoveMenu>(buttons);
}

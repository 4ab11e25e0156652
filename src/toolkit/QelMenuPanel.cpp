/*
 * Sets up a holder that fires on touch end, at priority 0, non-swallowing.
 */
#include "toolkit/QelMenuPanel.h"

QelMenuPanel::QelMenuPanel() : QelPhaseMenu(FirePhase::Ended, 0, false) {}

QelMenuPanel* QelMenuPanel::createWithArray(const QelArray* buttons) {
    return make<QelMenuPanel>(buttons);
}

/*
 * Fixes the phase settings in the constructor and leaves building to make.
 */
#include "toolkit/QelBeganMenu.h"

QelBeganMenu::QelBeganMenu() : QelPhaseMenu(FirePhase::Began, 0, false) {}

QelBeganMenu* QelBeganMenu::createWithArray(const QelArray* buttons) {
    return make<QelBeganMenu>(buttons);
}

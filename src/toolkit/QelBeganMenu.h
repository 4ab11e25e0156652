#pragma once

#include "toolkit/QelPhaseMenu.h"

#include <string>

// A holder that fires a button as soon as a finger touches it; lifting the finger, on the
// button or elsewhere, fires nothing more. Registered at priority 0 without swallowing.
class QelBeganMenu : public QelPhaseMenu {
public:
    // No array gives an empty holder.
    static QelBeganMenu* createWithArray(const QelArray* buttons);
    // Buttons up to a closing null.
    template <class... Buttons>
    static QelBeganMenu* create(Buttons... buttons) {
        return make<QelBeganMenu>(QelArray::collect<engine::MenuItem>(buttons...));
    }
    // The holder of the listed buttons, placed at (x, y) and added to the parent at
    // z-order 0.
    template <class... Buttons>
    static QelBeganMenu* btnAdd(engine::Node* parent, float x, float y, Buttons... buttons) {
        return addTo(create(buttons...), parent, x, y);
    }

    std::string className() const override { return "QelBeganMenu"; }

private:
    friend class QelPhaseMenu;
    QelBeganMenu();
};

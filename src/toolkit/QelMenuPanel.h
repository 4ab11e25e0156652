#pragma once

#include "toolkit/QelPhaseMenu.h"

#include <string>

// Fires at touch end the button selected at the touch's begin or last move, whatever lies
// under the lifted finger; registered at priority 0 without swallowing, like the game's
// other holders.
class QelMenuPanel : public QelPhaseMenu {
public:
    // No array gives an empty holder.
    static QelMenuPanel* createWithArray(const QelArray* buttons);
    // Buttons up to a closing null.
    template <class... Buttons>
    static QelMenuPanel* create(Buttons... buttons) {
        return make<QelMenuPanel>(QelArray::collect<engine::MenuItem>(buttons...));
    }
    // The holder of the listed buttons, placed at (x, y) and added to the parent at
    // z-order 0.
    template <class... Buttons>
    static QelMenuPanel* btnAdd(engine::Node* parent, float x, float y, Buttons... buttons) {
        return addTo(create(buttons...), parent, x, y);
    }

    std::string className() const override { return "QelMenuPanel"; }

private:
    friend class QelPhaseMenu;
    QelMenuPanel();
};

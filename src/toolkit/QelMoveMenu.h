#pragma once

#include "toolkit/QelPhaseMenu.h"

#include <string>

// Behaves exactly like QelBeganMenu (fires when the finger touches a button); only its
// btnAdd takes the first button before the parent.
class QelMoveMenu : public QelPhaseMenu {
public:
    // No array gives an empty holder.
    static QelMoveMenu* createWithArray(const QelArray* buttons);
    // Buttons up to a closing null.
    template <class... Buttons>
    static QelMoveMenu* create(Buttons... buttons) {
        return make<QelMoveMenu>(QelArray::collect<engine::MenuItem>(buttons...));
    }
    // The holder of `first` and the rest of the list, placed at (x, y) and added to the
    // parent at z-order 0.
    template <class... Buttons>
    static QelMoveMenu* btnAdd(engine::MenuItem* first, engine::Node* parent, float x, float y,
                               Buttons... rest) {
        return addTo(create(first, rest...), parent, x, y);
    }

    std::string className() const override { return "QelMoveMenu"; }

private:
    friend class QelPhaseMenu;
    QelMoveMenu();
};

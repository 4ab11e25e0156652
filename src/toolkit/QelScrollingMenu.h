#pragma once

#include "toolkit/QelPhaseMenu.h"

#include <string>
#include <vector>

// The holder of a paged scroll view's row. Registered like the plain holder (menu
// priority, swallowing). Fires at touch end the button selected at the touch's begin or
// last move (not the one under the lifted finger), unless the finger travelled: with s
// the x where the touch began, m the x of its last move and e the x where it ended
// (window points), it fires when the last move went right and e - s < 15, when it went
// left and e = s or s - e < 15, or when there was no move; so a drag of 15 points or more
// in the direction of its last movement fires nothing.
class QelScrollingMenu : public QelPhaseMenu {
public:
    static constexpr float kDragDistance = 15.f;

    static QelScrollingMenu* createWithArray(const std::vector<engine::MenuItem*>& buttons);
    template <class... Buttons>
    static QelScrollingMenu* create(Buttons... buttons) {
        return createWithArray(QelArray::collect<engine::MenuItem>(buttons...));
    }

    std::string className() const override { return "QelScrollingMenu"; }

protected:
    void touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    bool firesAtEnd(engine::Touch* touch) override;

private:
    friend class QelPhaseMenu;
    QelScrollingMenu();

    float m_startX = 0.f;
    float m_lastMoveX = 0.f;
    float m_endX = 0.f;
};

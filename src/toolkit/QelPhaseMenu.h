#pragma once

#include "engine/nodes/MenuItem.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelButton.h"

#include <vector>

namespace engine {
class Node;
class Touch;
} // namespace engine

// The common part of the touch-phase holders (MenuPanel, QelScrollingMenu, QelBeganMenu,
// QelMoveMenu, QelMenuPanel): a button holder that registers with its own priority and
// swallow flag and fires a button either when the touch begins on it or when the touch
// ends, by the holder's own end rule.
//
// Touch begin: refused while a touch is tracked, while the holder is switched off
// (setEnabled(false), which is how scenes keep their holders quiet during a touch lock),
// while it or an ancestor is hidden, and when no visible, enabled button lies under the
// finger. Otherwise the button under the finger is selected (shows its pressed picture).
// Move: the button under the finger becomes the selected one, or none. A holder switched
// off while a touch is underway fires nothing at its end.
// End: the button the holder's end rule names (by default the one selected at the touch's
// begin or last move) fires if the holder fires at end and its rule says so. Cancel:
// nothing fires.
// A move, end or cancel without a tracked touch logs "Assert failed: <what>" and fires
// nothing.
class QelPhaseMenu : public QelButton {
public:
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    bool isTracking() const { return m_state == State::TrackingTouch; }
    // The button under the finger of the tracked touch; null when none.
    engine::MenuItem* selectedButton() const { return m_selectedItem; }

protected:
    enum class FirePhase { Began, Ended };
    QelPhaseMenu(FirePhase phase, int priority, bool swallows);

    // A new holder of the buttons in order, autoreleased.
    template <class Holder>
    static Holder* make(const std::vector<engine::MenuItem*>& buttons) {
        auto* holder = new Holder();
        holder->autorelease();
        for (engine::MenuItem* button : buttons) {
            holder->addChild(button);
        }
        return holder;
    }
    // The same from an array; no array gives an empty holder, an entry that is not a
    // button is left out with a warning.
    template <class Holder>
    static Holder* make(const QelArray* array) {
        return make<Holder>(buttonsOf(array));
    }
    // Places the holder at (x, y) and adds it to the parent at z-order 0.
    template <class Holder>
    static Holder* addTo(Holder* holder, engine::Node* parent, float x, float y) {
        place(holder, parent, x, y);
        return holder;
    }

    // Called once a touch has been accepted, before anything fires.
    virtual void touchBegan(engine::Touch* touch) { (void)touch; }
    // Called for each move of the tracked touch, before the selection follows the finger.
    virtual void touchMoved(engine::Touch* touch) { (void)touch; }
    // The button the end of the tracked touch is about: by default the selected one, as
    // the touch's begin or last move left it; none fires nothing.
    virtual engine::MenuItem* buttonAtEnd(engine::Touch* touch) {
        (void)touch;
        return m_selectedItem;
    }
    // Whether the end of the tracked touch fires that button.
    virtual bool firesAtEnd(engine::Touch* touch) {
        (void)touch;
        return true;
    }

private:
    static std::vector<engine::MenuItem*> buttonsOf(const QelArray* array);
    static void place(engine::Menu* holder, engine::Node* parent, float x, float y);
    void reportInvalidState(const char* phase) const;
    void fire(engine::MenuItem* button);

    FirePhase m_phase;
};

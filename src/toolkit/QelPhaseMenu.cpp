/*
 * Adds a choice of firing moment to the engine's menu: a button is activated either when the touch
 * begins or when it ends, depending on m_phase. The base class decides whether a touch is claimed;
 * later events count only while isTracking holds, and an end or cancel returns the holder to
 * Waiting.
 */
#include "toolkit/QelPhaseMenu.h"

#include "engine/core/Log.h"
#include "engine/touch/Touch.h"

#include <string>

QelPhaseMenu::QelPhaseMenu(FirePhase phase, int priority, bool swallows) : m_phase(phase) {
    setTouchPriority(priority);
    setSwallowsTouches(swallows);
}

// Keeps the array's order and skips entries of another kind with a warning; a null array gives an
// empty list. The pointers returned are not retained by the list.
std::vector<engine::MenuItem*> QelPhaseMenu::buttonsOf(const QelArray* array) {
    std::vector<engine::MenuItem*> buttons;
    if (!array) {
        return buttons;
    }
    for (std::size_t i = 0; i < array->count(); ++i) {
        auto* button = dynamic_cast<engine::MenuItem*>(array->objectAtIndex(i));
        if (button) {
            buttons.push_back(button);
        } else {
            engine::logWarning("button holder: entry %zu of the array is not a button", i);
        }
    }
    return buttons;
}

void QelPhaseMenu::place(engine::Menu* holder, engine::Node* parent, float x, float y) {
    holder->setPosition(x, y);
    if (parent) {
        parent->addChild(holder, 0);
    }
}

void QelPhaseMenu::reportInvalidState(const char* phase) const {
    const std::string what = className() + " " + phase + " -- invalid state";
    engine::log("Assert failed: %s", what.c_str());
}

void QelPhaseMenu::fire(engine::MenuItem* button) {
    // The selector may remove the button or this holder from the scene.
    engine::RefPtr<engine::Ref> keepHolder(this);
    engine::RefPtr<engine::MenuItem> keepButton(button);
    button->activate();
}

bool QelPhaseMenu::onTouchBegan(engine::Touch* touch) {
    if (!engine::Menu::onTouchBegan(touch)) {
        return false;
    }
    touchBegan(touch);
    // A selector run here may release the holder, so no member is read after fire returns.
    if (m_phase == FirePhase::Began && m_selectedItem) {
        fire(m_selectedItem);
    }
    return true;
}

void QelPhaseMenu::onTouchMoved(engine::Touch* touch) {
    if (!isTracking()) {
        // No accepted touch to follow: selecting now would light a button nobody holds.
        reportInvalidState("touch moved");
        return;
    }
    touchMoved(touch);
    setSelectedItem(itemForTouch(touch));
}

void QelPhaseMenu::onTouchEnded(engine::Touch* touch) {
    if (!isTracking()) {
        reportInvalidState("touch ended");
        // Unlike a stray move, a stray end also clears the selection.
        setSelectedItem(nullptr);
        return;
    }
    // Stays null in the Began phase, where the end of the touch only cleans up.
    engine::MenuItem* button = nullptr;
    if (m_phase == FirePhase::Ended) {
        setSelectedItem(buttonAtEnd(touch));
        // A holder switched off during the touch (a scene locking its touches) fires
        // nothing either.
        if (m_selectedItem && isEnabled() && firesAtEnd(touch)) {
            button = m_selectedItem;
        }
    }
    // The selection is cleared and the state reset before firing, so the selector meets an idle
    // holder; this reference keeps the button alive meanwhile.
    engine::RefPtr<engine::MenuItem> keep(button);
    setSelectedItem(nullptr);
    m_state = State::Waiting;
    if (button) {
        fire(button);
    }
}

void QelPhaseMenu::onTouchCancelled(engine::Touch* touch) {
    (void)touch;
    if (!isTracking()) {
        reportInvalidState("touch cancelled");
    }
    setSelectedItem(nullptr);
    m_state = State::Waiting;
}

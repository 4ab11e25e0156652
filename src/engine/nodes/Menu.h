#pragma once

#include "engine/nodes/Layer.h"

#include <initializer_list>

namespace engine {

class MenuItem;

// Holds menu items and makes them touchable. Full-screen like a layer; its position is
// the origin of its items, so an item at (0, 0) appears at the menu's position.
//
// Registers one touch at a time at priority kDefaultPriority, swallowing. A touch is
// claimed at began only when it lands on a visible, enabled item and the menu and all
// its ancestors are visible and the menu is enabled. The item under the finger shows
// selected; a touch that ends on an item activates it; a cancel only unselects.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Column, centred on the menu's origin, first item on top.
    void alignItemsVertically(float padding = 5.f);
    // Row, centred on the menu's origin, first item on the left.
    void alignItemsHorizontally(float padding = 5.f);

    // The first visible, enabled item (in child order) whose area contains the touch.
    MenuItem* itemForTouch(Touch* touch) const;
    MenuItem* itemForPoint(const Vec2& world) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    const char* typeName() const override { return "Menu"; }

protected:
    Menu();

    enum class State { Waiting, TrackingTouch };
    // True when this menu and every ancestor is visible.
    bool isShownOnScreen() const;
    void setSelectedItem(MenuItem* item);

    State m_state = State::Waiting;
    MenuItem* m_selectedItem = nullptr;

private:
    bool m_enabled = true;
};

} // namespace engine

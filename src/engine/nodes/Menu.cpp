/*
 * Turns a single tracked touch into selection and activation of menu items, and lays items out in
 * a column or row. A touch moves the menu from Waiting to TrackingTouch when it begins on an item;
 * moves shift the selection, and an end or cancel returns it to Waiting. Every selection change
 * during a touch goes through setSelectedItem, which pairs selected and unselected calls. The
 * selected item is a plain pointer into the child list, so removing that child has to clear it.
 */
#include "engine/nodes/Menu.h"

#include "engine/nodes/MenuItem.h"
#include "engine/touch/Touch.h"

namespace engine {

Menu::Menu() {
    setPassesLookOn(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setSwallowsTouches(true);
    // The menu is not running yet, so this just sets the flag; onEnter registers later with the
    // mode, priority and swallow flag chosen above.
    setTouchEnabled(true);
}

Menu* Menu::create() {
    auto* menu = new Menu();
    menu->autorelease();
    return menu;
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}

void Menu::alignItemsVertically(float padding) {
    // Starts at minus one padding because the loop adds one per child, one more than there are
    // gaps. Heights 40 and 20 with padding 5 give 65, so the top is 32.5 and the centres fall at
    // 12.5 and -22.5. Positions are item centres, which assumes the default (0.5, 0.5) anchor.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2.f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // Same scheme from left to right: widths 30 and 50 with padding 10 total 90, so x starts at
    // -45 and the centres are -30 and 20.
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2.f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

MenuItem* Menu::itemForPoint(const Vec2& world) const {
    // Children are sorted by z, so where items overlap the one lowest in drawing order wins.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // In the item's own space, so its scale and rotation count.
        const Vec2 local = item->convertToNodeSpace(world);
        const Size& size = item->getContentSize();
        if (Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    return touch ? itemForPoint(touch->getLocation()) : nullptr;
}

bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

void Menu::setSelectedItem(MenuItem* item) {
    if (item == m_selectedItem) {
        return;
    }
    if (m_selectedItem) {
        m_selectedItem->unselected();
    }
    m_selectedItem = item;
    if (m_selectedItem) {
        m_selectedItem->selected();
    }
}

bool Menu::onTouchBegan(Touch* touch) {
    // Refusing while a touch is tracked keeps a second finger from taking over the selection.
    if (m_state != State::Waiting || !m_enabled || !isShownOnScreen()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    m_state = State::TrackingTouch;
    setSelectedItem(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (m_state != State::TrackingTouch) {
        return;
    }
    setSelectedItem(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (m_state != State::TrackingTouch) {
        return;
    }
    // The end point counts like a last move: the item under the lifted finger fires.
    setSelectedItem(itemForTouch(touch));
    // The callback may remove the item or the whole menu, so the item is retained and the menu's
    // own state is reset before activate; no member is touched after it.
    RefPtr<MenuItem> item(m_selectedItem);
    setSelectedItem(nullptr);
    m_state = State::Waiting;
    if (item) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    (void)touch;
    setSelectedItem(nullptr);
    m_state = State::Waiting;
}

void Menu::onExit() {
    // A touch in progress never gets its end once the menu left the scene.
    setSelectedItem(nullptr);
    m_state = State::Waiting;
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The pointer holds no reference and must be dropped before the base class may release the
    // child. Tracking goes on, so a later move can select another item.
    if (child == m_selectedItem) {
        m_selectedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

} // namespace engine

#pragma once

#include "engine/nodes/Node.h"

#include <functional>

namespace engine {

// A touchable item of a Menu. Default anchor (0.5, 0.5); enabled.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = {});

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The finger is on the item / left it.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    // Calls the callback with the item as sender (when enabled). The item stays alive
    // while the callback runs, even if the callback removes it.
    virtual void activate();
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // The item's unscaled rect in its parent's space: (position - anchor · size, size).
    Rect rect() const;

    const char* typeName() const override { return "MenuItem"; }

protected:
    MenuItem();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine

#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setPassesLookOn(true);
    setAnchorPoint({0.5f, 0.5f});
}

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    item->autorelease();
    item->m_callback = std::move(callback);
    return item;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) {
        return;
    }
    RefPtr<Ref> keep(this);
    // A copy: the callback may replace itself (or the item's callback) while it runs.
    const Callback callback = m_callback;
    callback(this);
}

Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Vec2 a = getAnchorPointInPoints();
    return {getPosition().x - a.x, getPosition().y - a.y, size.width, size.height};
}

} // namespace engine

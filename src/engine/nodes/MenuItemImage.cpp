/*
 * Shows one of two sprites according to the item's selected state. The sprites are owned through
 * the child list, while m_normal and m_selectedImage are plain pointers to them. Each change of
 * image or selection ends in updateImagesVisibility, which works out both visibilities afresh.
 */
#include "engine/nodes/MenuItemImage.h"

#include "engine/nodes/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    auto* item = new MenuItemImage();
    item->autorelease();
    item->setCallback(std::move(callback));
    item->setNormalImage(Sprite::create(normal));
    if (!selected.empty()) {
        item->setSelectedImage(Sprite::create(selected));
    }
    return item;
}

void MenuItemImage::setNormalImage(Sprite* sprite) {
    // Setting the same sprite again must stop here: removing it first could drop its last
    // reference before it is added back.
    if (sprite == m_normal) {
        return;
    }
    if (m_normal) {
        removeChild(m_normal, true);
    }
    m_normal = sprite;
    if (sprite) {
        sprite->setAnchorPoint({0.f, 0.f});
        addChild(sprite, 0);
        setContentSize(sprite->getContentSize());
    } else {
        // Without a normal image the item has an empty area, even if a selected image is set.
        setContentSize({});
    }
    updateImagesVisibility();
}

void MenuItemImage::setSelectedImage(Sprite* sprite) {
    if (sprite == m_selectedImage) {
        return;
    }
    if (m_selectedImage) {
        removeChild(m_selectedImage, true);
    }
    m_selectedImage = sprite;
    if (sprite) {
        sprite->setAnchorPoint({0.f, 0.f});
        addChild(sprite, 0);
    }
    updateImagesVisibility();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility() {
    // Needs the selected image to exist, so a pressed item without one keeps showing its normal
    // image.
    const bool showSelected = isSelected() && m_selectedImage;
    if (m_normal) {
        m_normal->setVisible(!showSelected);
    }
    if (m_selectedImage) {
        m_selectedImage->setVisible(showSelected);
    }
}

} // namespace engine

#pragma once

#include "engine/nodes/MenuItem.h"

#include <string>

namespace engine {

class Sprite;

// A menu item showing a normal image, and the selected image while pressed (the normal
// one when it has none). The images are children anchored at (0, 0); the item's content
// size is the normal image's size.
class MenuItemImage : public MenuItem {
public:
    // An empty `selected` name means no selected image.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback);

    // Replaces the image (the old one is removed); null removes it.
    void setNormalImage(Sprite* sprite);
    void setSelectedImage(Sprite* sprite);
    Sprite* getNormalImage() const { return m_normal; }
    Sprite* getSelectedImage() const { return m_selectedImage; }

    void selected() override;
    void unselected() override;

    const char* typeName() const override { return "MenuItemImage"; }

protected:
    MenuItemImage() = default;

private:
    void updateImagesVisibility();

    Sprite* m_normal = nullptr;
    Sprite* m_selectedImage = nullptr;
};

} // namespace engine

#pragma once

#include "activities/shell/ItemStripDef.h"
#include "engine/core/Geometry.h"

#include <array>
#include <functional>

namespace engine {
class MenuItemImage;
class Node;
class Ref;
} // namespace engine

class MenuPanel;
class SlidingLayer;
class Stage;

// The thumbnail strip of one item family, at the right edge of the screen: five image
// buttons (tags 1 to 5) in a MenuPanel stacked in a vertical SlidingLayer whose band is
// design (660, 200) sized 768 by 700, placed at (715, 512), a child of the scene at
// z-order 5. A tap on a thumbnail calls the family's handler with the button as sender.
//
// The object keeps non-owning pointers to the strip it built last. Building again
// replaces that strip: the old one leaves the scene, and with it its touch handling and
// its glide, so strips never pile up however often a family is opened.
class ItemStrip {
public:
    static constexpr int kItems = 5;
    static constexpr int kZOrder = 5;
    static constexpr engine::Rect kBand{660.f, 200.f, 768.f, 700.f}; // design points
    static constexpr engine::Vec2 kPlace{715.f, 512.f};              // design point

    using Handler = std::function<void(engine::Ref* sender)>;

    // Builds the strip anew on `parent` from the row; it shows its thumbnails and takes
    // taps until closed. Returns the strip.
    SlidingLayer* build(engine::Node* parent, const Stage& stage, const ItemStripDef& def,
                        const Handler& onTap);
    // Thumbnails hidden and touch off; the strip stays in the scene.
    void close();
    // Thumbnails shown and touch on.
    void open();
    // Touch off or on without changing what shows, for a scene that locks its touches.
    void setTouchable(bool touchable);

    // Null before the first build.
    SlidingLayer* layer() const { return m_layer; }
    MenuPanel* panel() const { return m_panel; }
    // Thumbnail n, 1..5; null outside or before the first build.
    engine::MenuItemImage* thumbnail(int n) const;
    // Its thumbnails show.
    bool isOpen() const;

private:
    SlidingLayer* m_layer = nullptr;
    MenuPanel* m_panel = nullptr;
    std::array<engine::MenuItemImage*, kItems> m_thumbnails{};
};

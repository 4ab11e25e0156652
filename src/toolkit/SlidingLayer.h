#pragma once

#include "engine/core/Geometry.h"
#include "engine/nodes/LayerColor.h"

#include <string>

namespace engine {
class Touch;
}

// An item strip: a colour layer (the game's are fully transparent) that stacks nodes one
// below the other and keeps itself inside a vertical band of the window, its clip
// rectangle, gliding back into it when it is placed outside.
//
// The layer's content size is its stacking area. Its width stays as created; the game
// passes 0, so stacked nodes centre on the layer's x position. The strip does not follow
// the finger: a touch that begins inside the band is taken (without swallowing, so the
// thumbnails' holder and the screen see it too) and nothing more happens.
//
// Glide, every frame (vertical strips): with c the content height, bottom = y, top = y + c,
// clip top = band y + band height, and rest = band height - c when the content is shorter
// than the band, else band y. A strip whose top is too high (short content) or whose
// bottom is above rest (tall content) is above and glides down until its bottom reaches
// rest; one whose top lies below the clip top is below and glides up until its top
// reaches it. Each frame covers a quarter of the remaining distance; within half a point
// the strip takes its target exactly and is free again. So a short strip comes to rest
// with its top at the clip top, a tall one with its bottom on the band. Horizontal strips
// (the game has none) are placed and stacked but do not glide.
class SlidingLayer : public engine::LayerColor {
public:
    enum SlideDirection { Vertical = 0, Horizontal = 1 };
    // Anchor and x of a stacked node within the layer.
    enum Alignment {
        AlignCentre = 0, // anchor (0.5, 0.5), x = half the content width
        AlignLeft = 1,   // anchor (0, 0.5), x = the side margin
        AlignRight = 2,  // anchor (1, 0.5), x = content width - side margin
        AlignTop = 3,    // anchor (0.5, 1), x = half the content width
        AlignBottom = 4, // anchor (0.5, 0), x = half the content width
    };
    enum class EdgeState { Free, Above, Below, LeftOf, RightOf };

    // Distance to its target within which a gliding strip takes the target exactly.
    static constexpr float kArrivalDistance = 0.5f;
    // Share of the remaining distance covered per frame.
    static constexpr float kGlideShare = 0.25f;

    // A strip of the given content size and band (window points), filled with the colour.
    // Placed at (band x, band height - content height) when vertical, at the band's
    // origin when horizontal; its glide and its touch are on. Released at the end of the
    // frame unless added to a parent.
    static SlidingLayer* create(SlideDirection direction, const engine::Size& size,
                                const engine::Rect& clip, const engine::Color4B& colour);

    // Stacks the node below those added so far: the gap above the first node is the
    // spacing, then each node takes `size` in height with no gap. The content grows when
    // the nodes need more height (the nodes already stacked move up with the top); the
    // node is tagged with its index, added at z-order 0, and the strip's y becomes band
    // height - content height. The glide starts afresh.
    void addChildWithSize(engine::Node* node, const engine::Size& size, Alignment alignment);

    // Switches the strip's touch handling and that of every button holder stacked in it,
    // so a closed strip, or one on a screen that has locked its touches, fires nothing.
    void applyTouchEnabled(bool enabled);

    SlideDirection direction() const { return m_direction; }
    const engine::Rect& clipRect() const { return m_clip; }
    // 0.025 times the band height: the gap above the first stacked node.
    float spacing() const { return m_spacing; }
    // 0.04 times the band width: the inset of left- and right-aligned nodes.
    float sideMargin() const { return m_sideMargin; }
    int childCount() const { return m_childCount; }
    // Points per frame.
    float velocity() const { return m_velocity; }
    EdgeState edgeState() const { return m_edge; }

    bool onTouchBegan(engine::Touch* touch) override;
    void update(float dt) override;

    std::string className() const override { return "SlidingLayer"; }

private:
    SlidingLayer() = default;
    void glideVertically();

    SlideDirection m_direction = Vertical;
    engine::Rect m_clip;
    float m_spacing = 0.f;
    float m_sideMargin = 0.f;
    float m_stackedHeight = 0.f;
    int m_childCount = 0;
    float m_velocity = 0.f;
    EdgeState m_edge = EdgeState::Free;
};

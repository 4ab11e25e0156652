/*
 * Stacks nodes into a strip and, frame by frame, moves a vertical strip back to its place in the
 * band. Adding a node sets the strip's y outright and frees the edge state; the next update works
 * out which side the strip overhangs and turns the distance into a velocity, which is added to y.
 * Edge state and velocity carry over between frames, so the checks that reset them run before the
 * step that moves the strip.
 */
#include "toolkit/SlidingLayer.h"

#include "engine/nodes/Menu.h"
#include "engine/touch/Touch.h"

#include <cmath>

namespace {

constexpr float kSpacingShare = 0.025f;
constexpr float kSideMarginShare = 0.04f;
// Below this speed a strip counts as still.
constexpr float kStillSpeed = 0.1f;
constexpr float kFreeDecay = 0.96f;

} // namespace

SlidingLayer* SlidingLayer::create(SlideDirection direction, const engine::Size& size,
                                   const engine::Rect& clip, const engine::Color4B& colour) {
    auto* layer = new SlidingLayer();
    layer->autorelease();
    layer->setAnchorPoint({0.f, 0.f});
    layer->setColor(engine::Color3B{colour.r, colour.g, colour.b});
    layer->setOpacity(colour.a);
    layer->setContentSize(size);
    layer->m_direction = direction;
    layer->m_clip = clip;
    layer->m_spacing = kSpacingShare * clip.size.height;
    layer->m_sideMargin = kSideMarginShare * clip.size.width;
    if (direction == Vertical) {
        // The band's own y is left out: with a band at y 50, 100 high, and content 300 high, the
        // strip starts at -200. Its top, 100, is under the clip top of 150, so the first update
        // begins an upward glide.
        layer->setPosition(clip.origin.x, clip.size.height - size.height);
    } else {
        layer->setPosition(clip.origin);
    }
    layer->scheduleUpdate();
    layer->setTouchMode(engine::TouchMode::OneByOne);
    layer->setTouchPriority(0);
    // A layer swallows by default; the strip registers before the holder of its
    // thumbnails, so swallowing here would take every tap away from them.
    layer->setSwallowsTouches(false);
    layer->setTouchEnabled(true);
    return layer;
}

void SlidingLayer::addChildWithSize(engine::Node* node, const engine::Size& size,
                                    Alignment alignment) {
    m_edge = EdgeState::Free;
    const engine::Size content = getContentSize();
    const float needed = m_spacing + size.height + m_stackedHeight;
    float height = content.height;
    if (height < needed) {
        const float rise = needed - height;
        for (engine::Node* child : getChildren()) {
            child->setPositionY(child->getPositionY() + rise);
        }
        height = needed;
        setContentSize({content.width, height});
    }
    // The slot's middle, measured down from the top. With spacing 10, 100 already stacked and a
    // node 50 high, needed is 160 and y is 160 - 10 - 25 - 100 = 25, so the node fills 0 to 50.
    const float y = height - m_spacing - size.height / 2.f - m_stackedHeight;

    const float width = content.width;
    switch (alignment) {
    case AlignLeft:
        node->setAnchorPoint({0.f, 0.5f});
        node->setPosition(m_sideMargin, y);
        break;
    case AlignRight:
        node->setAnchorPoint({1.f, 0.5f});
        node->setPosition(width - m_sideMargin, y);
        break;
    case AlignTop:
        node->setAnchorPoint({0.5f, 1.f});
        node->setPosition(width / 2.f, y);
        break;
    case AlignBottom:
        node->setAnchorPoint({0.5f, 0.f});
        node->setPosition(width / 2.f, y);
        break;
    case AlignCentre:
    default:
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(width / 2.f, y);
        break;
    }

    node->setTag(m_childCount);
    addChild(node, 0);
    ++m_childCount;
    m_stackedHeight += size.height;
    setPositionY(m_clip.size.height - height);
}

void SlidingLayer::applyTouchEnabled(bool enabled) {
    setTouchEnabled(enabled);
    for (engine::Node* child : getChildren()) {
        if (auto* holder = dynamic_cast<engine::Menu*>(child)) {
            holder->setEnabled(enabled);
        }
    }
}

bool SlidingLayer::onTouchBegan(engine::Touch* touch) {
    return m_clip.containsPoint(touch->getLocation());
}

void SlidingLayer::update(float dt) {
    (void)dt;
    if (m_direction == Vertical) {
        glideVertically();
    }
}

void SlidingLayer::glideVertically() {
    // This never cuts a glide short: beyond half a point from the target the speed is over 0.5 *
    // 0.25 = 0.125, above the limit. It ends the slow drift of a free strip.
    if (m_velocity != 0.f && std::fabs(m_velocity) < kStillSpeed) {
        m_velocity = 0.f;
        m_edge = EdgeState::Free;
    }

    const float c = getContentSize().height;
    const float bottom = getPositionY();
    const float top = bottom + c;
    const float clipTop = m_clip.origin.y + m_clip.size.height;
    const bool shorterThanBand = c < m_clip.size.height;
    const float rest = shorterThanBand ? m_clip.size.height - c : m_clip.origin.y;

    const bool tooHigh = shorterThanBand ? top > clipTop : bottom > rest;
    // Speed is dropped on entering a side because the sign tests below replace it only when it is
    // zero or already points home; a leftover upward speed would go on carrying a strip that is
    // too high.
    if (tooHigh && m_edge != EdgeState::Above) {
        m_velocity = 0.f;
        m_edge = EdgeState::Above;
    } else if (!tooHigh && top < clipTop && m_edge != EdgeState::Below) {
        m_velocity = 0.f;
        m_edge = EdgeState::Below;
    }

    switch (m_edge) {
    case EdgeState::Above:
        // Arrival is a distance, not an exact sum of floats, or the strip would creep
        // between states for ever.
        if (std::fabs(rest - bottom) <= kArrivalDistance) {
            m_velocity = 0.f;
            m_edge = EdgeState::Free;
            setPositionY(rest);
            return;
        }
        if (m_velocity <= 0.f) {
            // Recomputed each frame, so the steps shrink: 20 points above rest gives -5, then 15
            // points gives -3.75.
            m_velocity = (rest - bottom) * kGlideShare;
        }
        break;
    case EdgeState::Below:
        if (std::fabs(clipTop - top) <= kArrivalDistance) {
            m_velocity = 0.f;
            m_edge = EdgeState::Free;
            setPositionY(clipTop - c);
            return;
        }
        if (m_velocity >= 0.f) {
            m_velocity = (clipTop - top) * kGlideShare;
        }
        break;
    default:
        // At 0.96 per frame, a speed of 1 takes 57 frames to fall below the still limit.
        m_velocity *= kFreeDecay;
        break;
    }
    setPositionY(bottom + m_velocity);
}

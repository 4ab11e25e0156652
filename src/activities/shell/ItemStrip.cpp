/*
 * Builds a family's column of thumbnails and switches it between open and closed. build() makes
 * the buttons, stacks them in a panel and puts the panel in a sliding layer on the parent. The
 * stored pointers then let the other methods change visibility and touch without rebuilding.
 * Before the first build those methods find only null pointers and do nothing.
 */
#include "activities/shell/ItemStrip.h"

#include "activities/shell/Stage.h"
#include "engine/nodes/MenuItemImage.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelString.h"
#include "toolkit/SlidingLayer.h"

SlidingLayer* ItemStrip::build(engine::Node* parent, const Stage& stage, const ItemStripDef& def,
                               const Handler& onTap) {
    if (m_layer) {
        // Leaving the scene ends the old strip's touch registration and its glide.
        m_layer->removeFromParent();
        // These pointers own nothing, so they are dropped together before the new strip is made;
        // none may outlive the old layer.
        m_layer = nullptr;
        m_panel = nullptr;
        m_thumbnails.fill(nullptr);
    }

    std::vector<engine::MenuItem*> buttons;
    for (int n = 1; n <= kItems; ++n) {
        const QelString* name = QelString::stringWithFormat(def.thumbnails, n);
        engine::MenuItemImage* thumb =
            QelButtonImage::imageAdd(QelString::fetchstring(name), "", onTap);
        // The row's factor multiplies the window ratio: with sx 0.5 and factor 1.2 the thumbnail
        // is drawn at 0.6.
        QelButtonImage::applyScaleX(thumb, stage.sx() * def.factor.x);
        QelButtonImage::applyScaleY(thumb, stage.sy() * def.factor.y);
        // The tag is the item number, counted from 1, which lets the shared handler tell the
        // buttons apart; the array index is one less.
        QelButtonImage::applyTag(thumb, n);
        thumb->setZOrder(kZOrder);
        m_thumbnails[static_cast<std::size_t>(n - 1)] = thumb;
        buttons.push_back(thumb);
    }
    m_panel = MenuPanel::createWithArray(buttons);
    m_panel->alignItemsVertically(def.spacing * stage.sy());

    m_layer = SlidingLayer::create(SlidingLayer::Vertical, {0.f, 0.f}, stage.rect(kBand),
                                   engine::Color4B{0, 0, 0, 0});
    // The first thumbnail's size stands for all five. With height 100, heightAdjust 20 and sy 1,
    // the panel is 5 * 120 = 600 high.
    const engine::Size first = m_thumbnails[0]->getContentSize();
    m_panel->setContentSize(
        {first.width * 768.f,
         static_cast<float>(kItems) * (first.height + def.heightAdjust) * stage.sy()});
    m_layer->setPosition(stage.point(kPlace));
    // The panel's content size must be set before this call, which passes it on.
    m_layer->addChildWithSize(m_panel, m_panel->getContentSize(), SlidingLayer::AlignCentre);
    parent->addChild(m_layer, kZOrder);
    m_layer->setVisible(true);
    return m_layer;
}

engine::MenuItemImage* ItemStrip::thumbnail(int n) const {
    return n >= 1 && n <= kItems ? m_thumbnails[static_cast<std::size_t>(n - 1)] : nullptr;
}

void ItemStrip::setTouchable(bool touchable) {
    if (m_layer) {
        m_layer->applyTouchEnabled(touchable);
    }
}

void ItemStrip::close() {
    for (engine::MenuItemImage* thumb : m_thumbnails) {
        if (thumb) {
            thumb->setVisible(false);
        }
    }
    setTouchable(false);
}

void ItemStrip::open() {
    for (engine::MenuItemImage* thumb : m_thumbnails) {
        if (thumb) {
            thumb->setVisible(true);
        }
    }
    setTouchable(true);
}

// The first thumbnail speaks for all, since open() and close() switch them together;
// setTouchable() does not affect the answer.
bool ItemStrip::isOpen() const {
    return m_thumbnails[0] && m_thumbnails[0]->isVisible();
}

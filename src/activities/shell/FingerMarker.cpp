/*
 * Creates an unseen sprite and moves it between the finger and its waiting point, leaving the box
 * tests to Boxes. A default-constructed marker has no sprite, so check its bool before calling
 * moveTo(), park() or meets().
 */
#include "activities/shell/FingerMarker.h"

#include "activities/shell/Boxes.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"

FingerMarker::FingerMarker(engine::Node* parent, const char* file, engine::Vec2 parkedAt, Look look)
    : m_parkedAt(parkedAt) {
    m_sprite = QelImage::imageAdd(parent, file, parkedAt.x, parkedAt.y);
    // If either axis differs from 1, both are applied; a unit look leaves the scale that imageAdd
    // gave.
    if (look.scale.x != 1.f || look.scale.y != 1.f) {
        QelImage::applyScaleX(m_sprite, look.scale.x);
        QelImage::applyScaleY(m_sprite, look.scale.y);
    }
    parent->reorderChild(m_sprite, look.z);
    QelImage::applyHidden(m_sprite, look.hidden);
}

void FingerMarker::moveTo(const engine::Vec2& p) const {
    m_sprite->setPosition(p);
}

void FingerMarker::park() const {
    m_sprite->setPosition(m_parkedAt);
}

bool FingerMarker::meets(const engine::Node* other) const {
    return Boxes::meet(m_sprite, other);
}

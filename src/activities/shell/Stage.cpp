/*
 * Turns design points into window points and puts scaled pictures there. Horizontal values take
 * m_sx and vertical ones m_sy, both set at construction, and the sprite makers and place() share
 * point() for positions.
 */
#include "activities/shell/Stage.h"

#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"

// The factors are the layout rule's, so a Stage and the screens below agree on every window.
Stage::Stage(engine::Size window)
    : m_window(window), m_sx(Layout::factors(window).x), m_sy(Layout::factors(window).y) {}

bool Stage::smallWindow() const {
    return m_window.width == 320.f && m_window.height == 480.f;
}

engine::Rect Stage::rect(const engine::Rect& r) const {
    return {r.origin.x * m_sx, r.origin.y * m_sy, r.size.width * m_sx, r.size.height * m_sy};
}

engine::Sprite* Stage::sprite(engine::Node* parent, const char* file, engine::Vec2 at, int z,
                              engine::Vec2 stretch) const {
    const engine::Vec2 p = point(at);
    engine::Sprite* sprite = QelImage::imageAdd(parent, file, p.x, p.y);
    QelImage::applyScaleX(sprite, stretch.x * m_sx);
    QelImage::applyScaleY(sprite, stretch.y * m_sy);
    // imageAdd is given no z-order, so z is applied once the sprite is a child.
    parent->reorderChild(sprite, z);
    return sprite;
}

engine::Sprite* Stage::meanSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z,
                                  float factor) const {
    const engine::Vec2 p = point(at);
    engine::Sprite* sprite = QelImage::imageAdd(parent, file, p.x, p.y);
    // One scale for both axes keeps the picture's proportions: in a 1536 by 1024 window sx is 2
    // and sy is 1, so factor 1 gives 1.5 each way.
    QelImage::applyScale(sprite, meanRatio() * factor);
    parent->reorderChild(sprite, z);
    return sprite;
}

void Stage::place(engine::Node* node, engine::Vec2 at) const {
    node->setPosition(point(at));
}

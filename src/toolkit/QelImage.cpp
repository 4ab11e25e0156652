/*
 * Makes sprites and forwards simple changes and reads to the node it is given. The three imageAdd
 * overloads build on each other: the one with a position calls the one with a parent, which calls
 * the one that only loads the file. A change to the innermost one therefore reaches all three.
 */
#include "toolkit/QelImage.h"

#include "engine/Engine.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>

engine::Sprite* QelImage::imageAdd(engine::Node* parent, const std::string& file, float x,
                                   float y) {
    engine::Sprite* sprite = imageAdd(parent, file);
    sprite->setPosition(x, y);
    return sprite;
}

// The parent is used without a check, so it must not be null; callers without one use the overload
// below.
engine::Sprite* QelImage::imageAdd(engine::Node* parent, const std::string& file) {
    engine::Sprite* sprite = imageAdd(file);
    parent->addChild(sprite, 0);
    return sprite;
}

engine::Sprite* QelImage::imageAdd(const std::string& file) {
    return engine::Sprite::create(file);
}

// The texture is fetched before the sprite is touched, so a failed load leaves the sprite as it
// was.
void QelImage::imageChange(engine::Sprite* sprite, const std::string& file) {
    if (engine::Texture2D* texture = engine::Engine::current().textureCache().addImage(file)) {
        sprite->setTexture(texture);
    }
}

void QelImage::applyPosition(engine::Node* sprite, float x, float y) {
    sprite->setPosition(x, y);
}
void QelImage::applyScale(engine::Node* sprite, float s) {
    sprite->setScale(s);
}
void QelImage::applyScaleX(engine::Node* sprite, float s) {
    sprite->setScaleX(s);
}
void QelImage::applyScaleY(engine::Node* sprite, float s) {
    sprite->setScaleY(s);
}
void QelImage::applyRotation(engine::Node* sprite, float degrees) {
    sprite->setRotation(degrees);
}

void QelImage::applyAnchorPoint(engine::Node* sprite, float ax, float ay) {
    sprite->setAnchorPoint({ax, ay});
}

void QelImage::applyHidden(engine::Node* sprite, bool hidden) {
    sprite->setVisible(!hidden);
}

// NaN is tested first because std::clamp would return it unchanged, its comparisons with NaN being
// false. It becomes 0.
void QelImage::applyAlpha(engine::Node* sprite, float alpha) {
    // Clamped before the cast: converting an out-of-range float to a byte is undefined.
    const float clamped = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 255.f);
    // The cast drops the fraction: 127.9 gives 127, while 300 has already become 255 and -5 has
    // become 0.
    sprite->setOpacity(static_cast<std::uint8_t>(clamped));
}

engine::Action* QelImage::applyAction(engine::Node* sprite, engine::Action* action) {
    return sprite->runAction(action);
}

float QelImage::fetchPositionX(const engine::Node* sprite) {
    return sprite->getPositionX();
}
float QelImage::fetchPositionY(const engine::Node* sprite) {
    return sprite->getPositionY();
}
float QelImage::fetchRotation(const engine::Node* sprite) {
    return sprite->getRotation();
}
float QelImage::fetchScaleY(const engine::Node* sprite) {
    return sprite->getScaleY();
}

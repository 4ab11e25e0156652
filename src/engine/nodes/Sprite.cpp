/*
 * Builds autoreleased sprites and routes each texture they start with through setDisplayFrame, so
 * that texture, rect and content size change together.
 */
#include "engine/nodes/Sprite.h"

#include "engine/core/EngineContext.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setDrawKind(DrawKind::Sprite);
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    // Stored before loading, so a failed load still leaves the requested name; on success
    // setTexture replaces it with the texture's own file.
    sprite->m_imageFile = file;
    if (Texture2D* texture = EngineContext::current().textureCache().addImage(file)) {
        sprite->setDisplayFrame(texture, Rect(0.f, 0.f, static_cast<float>(texture->width()),
                                              static_cast<float>(texture->height())));
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (texture) {
        // A 64 by 32 texture gives the rect (0, 0, 64, 32), hence a content size of 64 by 32.
        sprite->setDisplayFrame(texture, Rect(0.f, 0.f, static_cast<float>(texture->width()),
                                              static_cast<float>(texture->height())));
    }
    return sprite;
}

void Sprite::setTexture(Texture2D* texture) {
    m_texture = texture;
    // Null drops the texture but keeps the last file name.
    if (texture) {
        m_imageFile = texture->file();
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(Texture2D* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
}

} // namespace engine

/*
 * Creates textures on the heap and autoreleases them, so callers must not delete them.
 */
#include "engine/textures/Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(Image image, const std::string& file, unsigned id) {
    auto* texture = new Texture2D(std::move(image), file, id);
    texture->autorelease();
    return texture;
}

} // namespace engine

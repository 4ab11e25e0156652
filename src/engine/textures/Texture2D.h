#pragma once

#include "engine/core/Ref.h"
#include "engine/textures/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded picture shared by the sprites that show it. Sizes are in pixels, which are
// points of the design resolution.
class Texture2D : public Ref {
public:
    // Takes the pixels; `id` is unique among live textures (renderer caches key on it).
    static Texture2D* create(Image image, const std::string& file, unsigned id);

    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    // RGBA8, top row first.
    const std::vector<std::uint8_t>& pixels() const { return m_image.rgba; }
    // The name it was loaded under (the cache key).
    const std::string& file() const { return m_file; }
    unsigned id() const { return m_id; }

private:
    Texture2D(Image image, std::string file, unsigned id)
        : m_image(std::move(image)), m_file(std::move(file)), m_id(id) {}

    Image m_image;
    std::string m_file;
    unsigned m_id;
};

} // namespace engine

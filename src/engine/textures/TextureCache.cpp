/*
 * Loads each named picture once and hands out the shared texture afterwards. Both add methods look
 * in the cache first, then in the set of failed names, and only then reach decodeAndStore, which
 * records the outcome in one of the two. Failures are final: nothing here removes a name from the
 * failed set.
 */
#include "engine/textures/TextureCache.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/Texture2D.h"

namespace engine {

TextureCache::TextureCache(const AssetPaths& paths) : m_paths(paths) {}

TextureCache::~TextureCache() = default;

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    const auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

Texture2D* TextureCache::decodeAndStore(const std::string& key, const std::uint8_t* data,
                                        std::size_t size) {
    Image image;
    std::string why;
    if (!ImageDecoder::decodePng(data, size, image, &why)) {
        // Remembered so the log gets one line per name, not one per sprite.
        m_failed.insert(key);
        logWarning("cannot load image \"%s\": %s", key.c_str(), why.c_str());
        return nullptr;
    }
    // The counter is not reset by removeAll, so a texture loaded later does not reuse the id of
    // one that sprites still hold.
    Texture2D* texture = Texture2D::create(std::move(image), key, m_nextId++);
    m_textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = textureForKey(file)) {
        return cached;
    }
    // An empty name gives null without a warning and is not recorded as failed.
    if (file.empty() || m_failed.count(file)) {
        return nullptr;
    }
    std::string error;
    const std::vector<std::uint8_t> bytes = m_paths.readFile(file, kMaxFileBytes, &error);
    if (!error.empty()) {
        m_failed.insert(file);
        logWarning("cannot load image \"%s\": %s", file.c_str(), error.c_str());
        return nullptr;
    }
    return decodeAndStore(file, bytes.data(), bytes.size());
}

Texture2D* TextureCache::addImageData(const std::string& key,
                                      const std::vector<std::uint8_t>& pngBytes) {
    if (Texture2D* cached = textureForKey(key)) {
        return cached;
    }
    // A key that failed is refused even when the new bytes differ, and addImage shares the same
    // set.
    if (m_failed.count(key)) {
        return nullptr;
    }
    return decodeAndStore(key, pngBytes.data(), pngBytes.size());
}

void TextureCache::removeAll() {
    m_textures.clear();
}

} // namespace engine

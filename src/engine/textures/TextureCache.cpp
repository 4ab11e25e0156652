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
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

Texture2D* TextureCache::decodeAndStore(const std::string& key, const std::uint8_t* data,
                                        std::size_t size, bool fromFile) {
    Image image;
    std::string why;
    if (!ImageDecoder::decodePng(data, size, image, &why)) {
        // Remembered so the log gets one line per name, not one per sprite.
        m_failed.insert(key);
        logWarning("cannot load image \"%s\": %s", key.c_str(), why.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(std::move(image), key, m_nextId++);
    Entry& entry = m_textures[key];
    entry.texture = texture;
    entry.bytes = texture->pixels().size();
    entry.used = fromFile ? ++m_clock : 0;
    m_held += entry.bytes;
    // The new texture is itself safe: its release waits for the end of the frame.
    keepToBudget();
    return texture;
}

void TextureCache::keepToBudget() {
    while (m_held > m_budget) {
        auto oldest = m_textures.end();
        for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
            // One reference is the cache's own: nothing else shows it, and it was not asked
            // for in this frame (that keeps a second reference until the frame ends).
            const bool free = it->second.used != 0 && it->second.texture->refCount() == 1;
            if (free && (oldest == m_textures.end() || it->second.used < oldest->second.used)) {
                oldest = it;
            }
        }
        if (oldest == m_textures.end()) {
            return;
        }
        m_held -= oldest->second.bytes;
        m_textures.erase(oldest);
    }
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (const auto it = m_textures.find(file); it != m_textures.end()) {
        Entry& entry = it->second;
        if (entry.used != 0) {
            entry.used = ++m_clock;
            // Kept at least until the frame ends, as a texture just read is: the caller
            // may hold it bare while it asks for more pictures.
            entry.texture->retain();
            entry.texture->autorelease();
        }
        return entry.texture.get();
    }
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
    return decodeAndStore(file, bytes.data(), bytes.size(), true);
}

Texture2D* TextureCache::addImageData(const std::string& key,
                                      const std::vector<std::uint8_t>& pngBytes) {
    if (Texture2D* cached = textureForKey(key)) {
        return cached;
    }
    if (m_failed.count(key)) {
        return nullptr;
    }
    return decodeAndStore(key, pngBytes.data(), pngBytes.size(), false);
}

void TextureCache::removeAll() {
    m_textures.clear();
    m_held = 0;
}

} // namespace engine

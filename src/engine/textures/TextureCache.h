#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class AssetPaths;
class Texture2D;

// Textures keyed by file name; each file is read and decoded once. A missing or broken
// file yields null and exactly one warning per name, however often it is asked for; so
// does a file larger than kMaxFileBytes (refused by its size, unread) or a picture larger
// than ImageDecoder::kMaxSide a side (refused from its header, undecoded).
class TextureCache {
public:
    static constexpr std::size_t kMaxFileBytes = std::size_t(32) << 20;

    explicit TextureCache(const AssetPaths& paths);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture for `file`, loading it through the asset paths on first use.
    // The cache keeps a reference; the result stays valid until removeAll.
    Texture2D* addImage(const std::string& file);
    // Decodes PNG bytes under `key` (or returns what is cached under it already).
    Texture2D* addImageData(const std::string& key, const std::vector<std::uint8_t>& pngBytes);
    Texture2D* textureForKey(const std::string& key) const;
    // Drops the cache's references (sprites keep theirs). Names that failed stay failed.
    void removeAll();
    std::size_t size() const { return m_textures.size(); }

private:
    Texture2D* decodeAndStore(const std::string& key, const std::uint8_t* data, std::size_t size);

    const AssetPaths& m_paths;
    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    std::unordered_set<std::string> m_failed;
    unsigned m_nextId = 1;
};

} // namespace engine

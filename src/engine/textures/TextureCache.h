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
//
// Decoded pictures are held to a budget of bytes (4 a pixel): when a new one takes the
// total over it, pictures read from files that nothing but the cache holds any more (no
// sprite, animation or particle system, and not asked for in this frame) are let go, the
// least recently asked for first; asking for one again reads it again. Pictures in use
// are never let go, so they alone may take the total over the budget. Pictures made from
// bytes (addImageData) have no file to be read again from and are always kept.
class TextureCache {
public:
    static constexpr std::size_t kMaxFileBytes = std::size_t(32) << 20;
    // Well over every picture of the game's own pack decoded at once.
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t(256) << 20;

    explicit TextureCache(const AssetPaths& paths);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture for `file`, loading it through the asset paths on first use (or
    // after it was let go). The result stays valid until the end of the frame at least, and
    // for as long as anything retains it; until removeAll, the same file gives the same
    // texture while anything retains it.
    Texture2D* addImage(const std::string& file);
    // Decodes PNG bytes under `key` (or returns what is cached under it already).
    Texture2D* addImageData(const std::string& key, const std::vector<std::uint8_t>& pngBytes);
    Texture2D* textureForKey(const std::string& key) const;
    // Drops the cache's references (sprites keep theirs). Names that failed stay failed.
    void removeAll();
    std::size_t size() const { return m_textures.size(); }
    // Bytes of the decoded pictures held, and the budget kept to from the next picture read.
    std::size_t heldBytes() const { return m_held; }
    void setBudgetBytes(std::size_t bytes) { m_budget = bytes; }

private:
    struct Entry {
        RefPtr<Texture2D> texture;
        std::size_t bytes = 0;
        // When it was last asked for; 0 for pictures made from bytes, which are kept.
        std::uint64_t used = 0;
    };

    Texture2D* decodeAndStore(const std::string& key, const std::uint8_t* data, std::size_t size,
                              bool fromFile);
    // Lets the least recently asked-for pictures nothing else holds go while over budget.
    void keepToBudget();

    const AssetPaths& m_paths;
    std::unordered_map<std::string, Entry> m_textures;
    std::size_t m_held = 0;
    std::size_t m_budget = kDefaultBudgetBytes;
    std::uint64_t m_clock = 0;
    std::unordered_set<std::string> m_failed;
    unsigned m_nextId = 1;
};

} // namespace engine

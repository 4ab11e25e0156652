#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {
class Texture2D;
}

namespace engine::sdl {

// Device copies of engine textures, uploaded once each and keyed by the texture's id.
// Entries not drawn for a while are dropped, so textures the game let go of do not pile
// up on the device; drawing one again simply uploads it again.
class SdlTextureStore {
public:
    // `renderer` is not owned and must outlive the store.
    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The device texture for `texture`, uploading it on first use; null for an empty or
    // inconsistent texture or when the device refuses it (logged once per id).
    SDL_Texture* get(const Texture2D& texture);
    // Whether every pixel of the texture is fully opaque (known once it is uploaded), so it
    // can be copied without blending.
    bool isOpaque(const Texture2D& texture) const;

    // Marks the end of a frame; every `kSweepInterval` frames, entries unused for that
    // long are destroyed.
    void endFrame();
    // Destroys every device texture (the device lost them or is going away).
    void clear();
    std::size_t size() const { return m_entries.size(); }
    // Device uploads since construction.
    std::uint64_t uploads() const { return m_uploads; }

    static constexpr std::uint64_t kSweepInterval = 600;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        bool opaque = false;
    };

    SDL_Renderer* m_renderer;
    std::unordered_map<unsigned, Entry> m_entries;
    std::unordered_map<unsigned, bool> m_failed;
    std::uint64_t m_frame = 0;
    std::uint64_t m_uploads = 0;
};

} // namespace engine::sdl

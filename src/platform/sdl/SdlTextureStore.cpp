#include "platform/sdl/SdlTextureStore.h"

#include "engine/core/Log.h"
#include "engine/textures/Texture2D.h"

namespace engine::sdl {

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlTextureStore::~SdlTextureStore() {
    clear();
}

SDL_Texture* SdlTextureStore::get(const Texture2D& texture) {
    if (auto it = m_entries.find(texture.id()); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture;
    }
    const int w = texture.width();
    const int h = texture.height();
    if (w <= 0 || h <= 0 ||
        texture.pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        return nullptr;
    }
    if (m_failed.count(texture.id())) {
        return nullptr;
    }
    // RGBA32 is the byte order the engine keeps (R, G, B, A in memory) on any endianness.
    SDL_Texture* device =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!device || SDL_UpdateTexture(device, nullptr, texture.pixels().data(), w * 4) != 0) {
        logWarning("texture %s (%dx%d) not uploaded: %s", texture.file().c_str(), w, h,
                   SDL_GetError());
        if (device) {
            SDL_DestroyTexture(device);
        }
        m_failed[texture.id()] = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    ++m_uploads;
    bool opaque = true;
    const std::vector<std::uint8_t>& px = texture.pixels();
    for (std::size_t i = 3; i < px.size() && opaque; i += 4) {
        opaque = px[i] == 255;
    }
    m_entries[texture.id()] = {device, m_frame, opaque};
    return device;
}

bool SdlTextureStore::isOpaque(const Texture2D& texture) const {
    const auto it = m_entries.find(texture.id());
    return it != m_entries.end() && it->second.opaque;
}

void SdlTextureStore::endFrame() {
    ++m_frame;
    if (m_frame % kSweepInterval != 0) {
        return;
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed >= kSweepInterval) {
            SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureStore::clear() {
    for (auto& [id, entry] : m_entries) {
        SDL_DestroyTexture(entry.texture);
    }
    m_entries.clear();
    m_failed.clear();
}

} // namespace engine::sdl

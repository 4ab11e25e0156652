#include "platform/sdl/SdlTextureStore.h"

#include "engine/core/Log.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

// Mirrors a 32-bit surface in place.
void mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    const int w = surface->w, h = surface->h, pitch = surface->pitch;
    if (flipX) {
        for (int y = 0; y < h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitch);
            std::reverse(row, row + w);
        }
    }
    if (flipY) {
        std::vector<std::uint8_t> tmp(static_cast<std::size_t>(w) * 4);
        for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = base + static_cast<std::ptrdiff_t>(top) * pitch;
            std::uint8_t* b = base + static_cast<std::ptrdiff_t>(bottom) * pitch;
            std::memcpy(tmp.data(), a, tmp.size());
            std::memcpy(a, b, tmp.size());
            std::memcpy(b, tmp.data(), tmp.size());
        }
    }
}

} // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, Uint32 targetFormat)
    : m_renderer(renderer) {
    SDL_RendererInfo info;
    m_prescale = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (m_prescale) {
        // A window's surface is often XRGB: textures with the same channel order (plus
        // alpha) blend onto it on SDL's fast paths instead of a per-pixel generic one.
        Uint32 target = targetFormat;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer);
            window && target == SDL_PIXELFORMAT_UNKNOWN) {
            target = SDL_GetWindowPixelFormat(window);
        }
        if (target == SDL_PIXELFORMAT_RGB888 || target == SDL_PIXELFORMAT_ARGB8888) {
            m_format = SDL_PIXELFORMAT_ARGB8888;
        }
    }
    m_opaqueFormat = m_format == SDL_PIXELFORMAT_ARGB8888
                         ? static_cast<Uint32>(SDL_PIXELFORMAT_RGB888)
                         : m_format;
}

SDL_Texture* SdlTextureStore::upload(const void* rgba, int pitch, int width, int height,
                                     Uint32 format) {
    const void* pixels = rgba;
    int rowBytes = pitch;
    if (format != SDL_PIXELFORMAT_RGBA32) {
        rowBytes = width * 4;
        m_converted.resize(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height));
        if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format,
                              m_converted.data(), rowBytes) != 0) {
            return nullptr;
        }
        pixels = m_converted.data();
    }
    SDL_Texture* device =
        SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (device && SDL_UpdateTexture(device, nullptr, pixels, rowBytes) != 0) {
        SDL_DestroyTexture(device);
        device = nullptr;
    }
    return device;
}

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
    bool opaque = true;
    bool transparent = true;
    const std::vector<std::uint8_t>& px = texture.pixels();
    for (std::size_t i = 3; i < px.size() && (opaque || transparent); i += 4) {
        opaque = opaque && px[i] == 255;
        transparent = transparent && px[i] == 0;
    }
    // RGBA32 is the byte order the engine keeps (R, G, B, A in memory) on any endianness.
    SDL_Texture* device =
        upload(texture.pixels().data(), w * 4, w, h, opaque ? m_opaqueFormat : m_format);
    if (!device) {
        logWarning("texture %s (%dx%d) not uploaded: %s", texture.file().c_str(), w, h,
                   SDL_GetError());
        m_failed[texture.id()] = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    ++m_uploads;
    Entry& entry = m_entries[texture.id()];
    entry.texture = device;
    entry.lastUsed = m_frame;
    entry.opaque = opaque;
    entry.transparent = transparent;
    return device;
}

bool SdlTextureStore::isOpaque(const Texture2D& texture) const {
    const auto it = m_entries.find(texture.id());
    return it != m_entries.end() && it->second.opaque;
}

bool SdlTextureStore::isTransparent(const Texture2D& texture) const {
    const auto it = m_entries.find(texture.id());
    return it != m_entries.end() && it->second.transparent;
}

SDL_Texture* SdlTextureStore::scaled(const Texture2D& texture, const SDL_Rect& src, int width,
                                     int height, bool flipX, bool flipY) {
    if (!m_prescale || width <= 0 || height <= 0 ||
        static_cast<std::int64_t>(width) * height > kMaxScaledPixels) {
        return nullptr;
    }
    const auto it = m_entries.find(texture.id());
    if (it == m_entries.end() || src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 ||
        src.x + src.w > texture.width() || src.y + src.h > texture.height()) {
        return nullptr;
    }
    Entry& entry = it->second;
    for (Scaled& s : entry.scaled) {
        if (s.width == width && s.height == height && s.flipX == flipX && s.flipY == flipY &&
            SDL_RectEquals(&s.src, &src)) {
            s.lastUsed = ++m_useClock;
            return s.texture;
        }
    }
    SDL_Texture* copy = makeScaled(texture, entry.texture, src, width, height, flipX, flipY);
    if (!copy) {
        return nullptr;
    }
    ++m_scaledCopies;
    // The least recently used copies make room, by count and by pixels.
    const auto pixels = [](const Scaled& s) {
        return static_cast<std::int64_t>(s.width) * s.height;
    };
    std::int64_t held = static_cast<std::int64_t>(width) * height;
    for (const Scaled& s : entry.scaled) {
        held += pixels(s);
    }
    while (!entry.scaled.empty() &&
           (entry.scaled.size() >= kScaledPerTexture || held > kScaledPixelsPerTexture)) {
        const auto oldest = std::min_element(
            entry.scaled.begin(), entry.scaled.end(),
            [](const Scaled& a, const Scaled& b) { return a.lastUsed < b.lastUsed; });
        held -= pixels(*oldest);
        SDL_DestroyTexture(oldest->texture);
        entry.scaled.erase(oldest);
    }
    entry.scaled.push_back({src, width, height, flipX, flipY, copy, ++m_useClock});
    return copy;
}

SDL_Texture* SdlTextureStore::makeScaled(const Texture2D& texture, SDL_Texture* device,
                                         const SDL_Rect& src, int width, int height, bool flipX,
                                         bool flipY) {
    // The engine's pixels are only read: the wrapper surface is a source, never a target.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.pixels().data()), texture.width(), texture.height(), 32,
        texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* copy = nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(device, &mode);
    Uint32 format = m_format;
    SDL_QueryTexture(device, &format, nullptr, nullptr, nullptr);
    SDL_Rect fromRect = src;
    // The same resampling the renderer would do on every draw, done once.
    const bool ok =
        from && to &&
        (mode == SDL_ScaleModeNearest ? SDL_SoftStretch(from, &fromRect, to, nullptr)
                                      : SDL_SoftStretchLinear(from, &fromRect, to, nullptr)) == 0;
    if (ok) {
        mirror(to, flipX, flipY);
        copy = upload(to->pixels, to->pitch, width, height, format);
        if (copy) {
            SDL_SetTextureScaleMode(copy, mode);
        }
    }
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    return copy;
}

void SdlTextureStore::destroy(Entry& entry) {
    for (Scaled& s : entry.scaled) {
        SDL_DestroyTexture(s.texture);
    }
    entry.scaled.clear();
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

void SdlTextureStore::endFrame() {
    ++m_frame;
    if (m_frame % kSweepInterval != 0) {
        return;
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed >= kSweepInterval) {
            destroy(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureStore::clear() {
    for (auto& [id, entry] : m_entries) {
        destroy(entry);
    }
    m_entries.clear();
    m_failed.clear();
}

} // namespace engine::sdl

/*
 * Turns engine textures into pictures ready for drawing and keeps them between frames, keyed by
 * texture id. A lookup goes through picture(), which scans the alpha, has makePicture() build the
 * pixels or device texture and settle() finish them, then puts the result into one list ordered by
 * last use. Resampled copies hang off their upload's entry, share that list and the byte total,
 * and can only be asked for once the upload exists. Whatever leaves the list moves to m_retired,
 * so pointers handed out stay usable until endFrame(), which also advances the frame count that
 * budget and sweep decisions rest on.
 */
#include "platform/sdl/SdlTextureStore.h"

#include "platform/sdl/ScaleQualityHint.h"
#include "platform/sdl/SdlPixelLayout.h"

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
            // Reverses whole 32-bit pixels, so the channel order inside each one stays as it was.
            std::reverse(row, row + w);
        }
    }
    if (flipY) {
        // Holds the visible part of a row only; any padding up to the pitch is left alone.
        std::vector<std::uint8_t> tmp(static_cast<std::size_t>(w) * 4);
        // The two indices meet in the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2
        // stays.
        for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = base + static_cast<std::ptrdiff_t>(top) * pitch;
            std::uint8_t* b = base + static_cast<std::ptrdiff_t>(bottom) * pitch;
            std::memcpy(tmp.data(), a, tmp.size());
            std::memcpy(a, b, tmp.size());
            std::memcpy(b, tmp.data(), tmp.size());
        }
    }
}

// How textures are resampled: what SDL gives a new texture under its scale-quality hint.
SDL_ScaleMode hintedScaleMode() {
    return scaleQualityIsLinear() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

} // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, Uint32 targetFormat,
                                 std::int64_t budgetBytes)
    : m_renderer(renderer), m_budget(std::max<std::int64_t>(0, budgetBytes)) {
    SDL_RendererInfo info;
    // The order of the tests matters: `info` is filled in only when the query returns 0, so its
    // flags are read last.
    m_prescale = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (m_prescale) {
        // A window's surface is often XRGB: textures with the same channel order (plus
        // alpha) blend onto it on SDL's fast paths instead of a per-pixel generic one.
        Uint32 target = targetFormat;
        // A renderer that draws into a plain surface has no window; the target then stays unknown
        // and the format stays RGBA32.
        if (SDL_Window* window = SDL_RenderGetWindow(renderer);
            window && target == SDL_PIXELFORMAT_UNKNOWN) {
            target = SDL_GetWindowPixelFormat(window);
        }
        // SDL's RGB888 is a 32-bit format with an unused top byte, so its colours sit exactly
        // where ARGB8888 has them. Any other target keeps the RGBA32 default.
        if (target == SDL_PIXELFORMAT_RGB888 || target == SDL_PIXELFORMAT_ARGB8888) {
            m_format = SDL_PIXELFORMAT_ARGB8888;
        }
    }
    // Differs from m_format only in the ARGB case; elsewhere opaque and translucent pictures share
    // one format.
    m_opaqueFormat = m_format == SDL_PIXELFORMAT_ARGB8888
                         ? static_cast<Uint32>(SDL_PIXELFORMAT_RGB888)
                         : m_format;
    // m_turned was constructed from m_format before this body ran, while that was still RGBA32, so
    // it has to be told of the final choice.
    m_turned.useFormat(m_format);
}

// The deleter of PicturePtr. It also runs on half-built pictures when makePicture() gives up, so
// either of the two resources may still be null.
void SdlTextureStore::destroy(StoredPicture* picture) {
    if (picture) {
        SDL_DestroyTexture(picture->texture);
        SDL_FreeSurface(picture->pixels);
        delete picture;
    }
}

void SdlTextureStore::settle(StoredPicture& picture, bool opaque, bool transparent) {
    picture.opaque = opaque;
    picture.transparent = transparent;
    SDL_Surface* s = picture.pixels;
    // A picture that lives only on the device has no pixels in memory: the two flags are all it
    // gets.
    if (!s || s->format->BytesPerPixel != 4) {
        return;
    }
    if (!opaque) {
        if (!transparent) {
            // Worked out only for pictures of mixed alpha. The view counts its pitch in pixels,
            // hence the division by 4.
            picture.runs = canvas::AlphaRuns::of(
                {static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h},
                layoutOf(s->format->format));
        }
        return;
    }
    // Conversion leaves the spare byte of a format without alpha at 0; set like an alpha
    // of 255, an opaque copy of the picture needs no per-pixel work.
    const Uint32 spare = ~(s->format->Rmask | s->format->Gmask | s->format->Bmask);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // With RGB888 the spare bits are 0xFF000000, so 0x00112233 becomes 0xFF112233. Colour
            // bits are never touched.
            row[x] |= spare;
        }
    }
}

SdlTextureStore::PicturePtr SdlTextureStore::makePicture(const void* rgba, int pitch, int width,
                                                         int height, Uint32 format,
                                                         SDL_ScaleMode mode) {
    // Owned from the start, so each early return below frees whatever had been created by then.
    PicturePtr picture(new StoredPicture, &SdlTextureStore::destroy);
    picture->width = width;
    picture->height = height;
    picture->scaleMode = mode;
    if (m_prescale) {
        // Kept in memory; the device texture, if ever needed, is made from these pixels.
        picture->pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (!picture->pixels ||
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format,
                              picture->pixels->pixels, picture->pixels->pitch) != 0) {
            return {nullptr, nullptr};
        }
    } else {
        const void* pixels = rgba;
        int rowBytes = pitch;
        // Pixels already in the wanted format are uploaded straight from the caller's rows, with
        // the caller's pitch.
        if (format != SDL_PIXELFORMAT_RGBA32) {
            rowBytes = width * 4;
            // The buffer is a member so that its memory is reused from one upload to the next; its
            // contents matter only until the update below.
            m_converted.resize(static_cast<std::size_t>(rowBytes) *
                               static_cast<std::size_t>(height));
            if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format,
                                  m_converted.data(), rowBytes) != 0) {
                return {nullptr, nullptr};
            }
            pixels = m_converted.data();
        }
        picture->texture =
            SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
        // SDL_UpdateTexture returns 0 on success, so a nonzero result counts as failure here.
        if (!picture->texture || SDL_UpdateTexture(picture->texture, nullptr, pixels, rowBytes)) {
            return {nullptr, nullptr};
        }
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture->texture, mode);
    }
    // Raised only once the picture is complete, so serials start at 1 and no two pictures of this
    // store share one, even if a later one lands at the same address.
    picture->serial = ++m_serial;
    return picture;
}

SDL_Texture* SdlTextureStore::device(const StoredPicture& picture) {
    if (!picture.texture && picture.pixels) {
        // Callers hold pictures as const, but makePicture() creates them as ordinary objects, so
        // filling in the device texture late is allowed.
        auto& held = const_cast<StoredPicture&>(picture);
        // Uses the pixels' own format, so the rows can be handed over unconverted.
        SDL_Texture* t = SDL_CreateTexture(m_renderer, picture.pixels->format->format,
                                           SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
        if (t && SDL_UpdateTexture(t, nullptr, picture.pixels->pixels, picture.pixels->pitch)) {
            SDL_DestroyTexture(t);
            // A failed attempt leaves the picture without a texture, and the next call tries
            // again.
            t = nullptr;
        }
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, picture.scaleMode);
        }
        held.texture = t;
    }
    return picture.texture;
}

SdlTextureStore::~SdlTextureStore() {
    clear();
}

SDL_Texture* SdlTextureStore::get(const Texture2D& texture) {
    const StoredPicture* p = picture(texture);
    return p ? device(*p) : nullptr;
}

const StoredPicture* SdlTextureStore::picture(const Texture2D& texture) {
    // A hit goes by the id alone; the texture's pixels are not compared with what was uploaded.
    if (auto it = m_entries.find(texture.id()); it != m_entries.end()) {
        touch(it->second.upload);
        return it->second.upload->picture.get();
    }
    const int w = texture.width();
    const int h = texture.height();
    // Four bytes a pixel are required exactly: a 2 by 3 texture must have 24. A mismatch is not
    // recorded as a failure, so the texture is accepted as soon as its data fits.
    if (w <= 0 || h <= 0 ||
        texture.pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        return nullptr;
    }
    // An id refused once is not tried or logged again until clear() empties this map.
    if (m_failed.count(texture.id())) {
        return nullptr;
    }
    bool opaque = true;
    bool transparent = true;
    const std::vector<std::uint8_t>& px = texture.pixels();
    // Visits the alpha bytes only and stops once both answers are no: alphas 255 then 0 rule out
    // transparent at the first pixel and opaque at the second.
    for (std::size_t i = 3; i < px.size() && (opaque || transparent); i += 4) {
        opaque = opaque && px[i] == 255;
        transparent = transparent && px[i] == 0;
    }
    // RGBA32 is the byte order the engine keeps (R, G, B, A in memory) on any endianness.
    PicturePtr picture = makePicture(texture.pixels().data(), w * 4, w, h,
                                     opaque ? m_opaqueFormat : m_format, hintedScaleMode());
    if (!picture) {
        logWarning("texture %s (%dx%d) not uploaded: %s", texture.file().c_str(), w, h,
                   SDL_GetError());
        m_failed[texture.id()] = true;
        return nullptr;
    }
    // Has to follow the conversion, since it reads and may rewrite the converted pixels.
    settle(*picture, opaque, transparent);
    ++m_uploads;
    Held held;
    held.texture = texture.id();
    held.picture = std::move(picture);
    // Taken before the move below; the picture itself stays at its address while ownership passes
    // into the list.
    const StoredPicture* stored = held.picture.get();
    m_entries[texture.id()].upload = hold(std::move(held));
    // Cannot drop the picture just made, because hold() stamped it with the current frame.
    keepToBudget();
    return stored;
}

bool SdlTextureStore::isOpaque(const Texture2D& texture) const {
    const auto it = m_entries.find(texture.id());
    // A texture that is not uploaded yet answers false, which leads to ordinary blending. Asking
    // does not count as drawing.
    return it != m_entries.end() && it->second.upload->picture->opaque;
}

bool SdlTextureStore::isTransparent(const Texture2D& texture) const {
    const auto it = m_entries.find(texture.id());
    return it != m_entries.end() && it->second.upload->picture->transparent;
}

SdlTextureStore::HeldList::iterator SdlTextureStore::hold(Held held) {
    // Widened before multiplying so that large sizes do not overflow an int. A 256 by 256 picture
    // counts as 262144 bytes, and a device texture made later from its pixels adds nothing.
    held.bytes = static_cast<std::int64_t>(held.picture->width) * held.picture->height * 4;
    held.frame = m_frame;
    held.tick = ++m_ticks;
    m_held += held.bytes;
    return m_lru.insert(m_lru.end(), std::move(held));
}

void SdlTextureStore::touch(HeldList::iterator it) {
    it->frame = m_frame;
    it->tick = ++m_ticks;
    // Splicing relinks the node without copying it, so the iterators kept in entries and copies
    // remain valid.
    m_lru.splice(m_lru.end(), m_lru, it);
}

// The bytes stop counting at once, though the memory is released only when m_retired is emptied.
// The iterator is dead afterwards, so callers must also forget the Copy or Entry that holds it.
void SdlTextureStore::retire(HeldList::iterator it) {
    m_held -= it->bytes;
    m_retired.push_back(std::move(it->picture));
    m_lru.erase(it);
}

void SdlTextureStore::drop(std::unordered_map<unsigned, Entry>::iterator entry) {
    for (const Copy& copy : entry->second.copies) {
        retire(copy.held);
    }
    retire(entry->second.upload);
    // Erased last, as the entry holds the iterators used above.
    m_entries.erase(entry);
}

void SdlTextureStore::keepToBudget() {
    // The last frame's pictures are kept with this one's: a screen that draws more than the
    // budget would otherwise drop, early in each frame, what the same frame draws later, and
    // make everything again every frame.
    while (m_held > m_budget && !m_lru.empty() && m_lru.front().frame + 1 < m_frame) {
        // Looking at the front is enough: the list is in order of use, so nothing behind it was
        // drawn in an earlier frame. In frame 10 a picture last drawn in 8 may go, one drawn in 9
        // may not.
        const HeldList::iterator oldest = m_lru.begin();
        const auto entry = m_entries.find(oldest->texture);
        if (oldest->copy) {
            // Must come before retire(), which erases the node that `oldest` points to and that
            // the comparison needs.
            std::erase_if(entry->second.copies, [&](const Copy& c) { return c.held == oldest; });
            retire(oldest);
            ++m_dropped;
        } else {
            // Its copies are drawn only together with it, so none is newer: all go.
            m_dropped += 1 + entry->second.copies.size();
            drop(entry);
        }
    }
}

SDL_Texture* SdlTextureStore::scaled(const Texture2D& texture, const SDL_Rect& src, int width,
                                     int height, bool flipX, bool flipY) {
    const StoredPicture* p = scaledPicture(texture, src, width, height, flipX, flipY);
    return p ? device(*p) : nullptr;
}

const StoredPicture* SdlTextureStore::scaledPicture(const Texture2D& texture, const SDL_Rect& src,
                                                    int width, int height, bool flipX, bool flipY) {
    // The product is taken in 64 bits, so huge sizes are turned away rather than wrapping round to
    // a small number.
    if (!m_prescale || width <= 0 || height <= 0 ||
        static_cast<std::int64_t>(width) * height > kMaxScaledPixels) {
        return nullptr;
    }
    const auto it = m_entries.find(texture.id());
    // Copies need an existing upload, so picture() or get() has to come first for a texture. The
    // rect must lie wholly inside the texture because the stretch below reads it unclipped.
    if (it == m_entries.end() || src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 ||
        src.x + src.w > texture.width() || src.y + src.h > texture.height()) {
        return nullptr;
    }
    Entry& entry = it->second;
    // A copy is drawn instead of its upload: both count as drawn, so the upload is never
    // older than its copies.
    touch(entry.upload);
    // Only an exact match will do: the same source rect, size and mirroring. A size one pixel off
    // is a separate copy.
    for (const Copy& c : entry.copies) {
        if (c.width == width && c.height == height && c.flipX == flipX && c.flipY == flipY &&
            SDL_RectEquals(&c.src, &src)) {
            touch(c.held);
            return c.held->picture.get();
        }
    }
    // The same resampling the renderer would do on every draw, done once. The engine's
    // pixels are only read: the wrapper surface is a source, never a target.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.pixels().data()), texture.width(), texture.height(), 32,
        texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    // Same format as the source, because SDL's soft stretch does not convert between formats;
    // makePicture() does that afterwards.
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const StoredPicture& base = *entry.upload->picture;
    SDL_Rect fromRect = src;
    // Empty, with no deleter. That is fine while the pointer is null, and assigning a made picture
    // brings its deleter along.
    PicturePtr copy{nullptr, nullptr};
    const bool ok = from && to &&
                    (base.scaleMode == SDL_ScaleModeNearest
                         ? SDL_SoftStretch(from, &fromRect, to, nullptr)
                         : SDL_SoftStretchLinear(from, &fromRect, to, nullptr)) == 0;
    if (ok) {
        mirror(to, flipX, flipY);
        // Follows the upload's format, so copies of an opaque texture are stored without alpha
        // just as the upload is.
        const Uint32 format = base.pixels ? base.pixels->format->format : m_format;
        copy = makePicture(to->pixels, to->pitch, width, height, format, base.scaleMode);
    }
    // Done with on success and failure alike: makePicture() has converted the pixels into a
    // surface or texture of its own.
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    if (!copy) {
        return nullptr;
    }
    // The flags come from the whole texture, not from a new scan. Any part of an opaque or clear
    // texture is the same, while an opaque rect of a mixed texture is still treated as mixed.
    settle(*copy, base.opaque, base.transparent);
    ++m_scaledCopies;
    // The least recently used copies make room, by count and by pixels.
    const auto pixels = [](const Copy& c) { return static_cast<std::int64_t>(c.width) * c.height; };
    // Starts with the new copy's own pixels, so the limit is tested as if it were already in.
    std::int64_t held = static_cast<std::int64_t>(width) * height;
    for (const Copy& c : entry.copies) {
        held += pixels(c);
    }
    // Stops at 63 copies so that the new one makes 64. By pixels, two copies of 2048 by 2048 come
    // to exactly 8388608 and both stay; a third pushes the oldest out. A single copy above the
    // limit empties the list and is kept all the same.
    while (!entry.copies.empty() &&
           (entry.copies.size() >= kScaledPerTexture || held > kScaledPixelsPerTexture)) {
        const auto oldest = std::min_element(
            entry.copies.begin(), entry.copies.end(),
            [](const Copy& a, const Copy& b) { return a.held->tick < b.held->tick; });
        // Subtracted first, while `oldest` still points into the vector.
        held -= pixels(*oldest);
        // Evictions for this per-texture limit are not added to m_dropped, which counts budget
        // drops only.
        retire(oldest->held);
        entry.copies.erase(oldest);
    }
    Held made;
    made.texture = texture.id();
    made.copy = true;
    made.picture = std::move(copy);
    const StoredPicture* stored = made.picture.get();
    entry.copies.push_back({src, width, height, flipX, flipY, hold(std::move(made))});
    // May remove older copies of this same entry, but neither the entry nor the new copy, both
    // marked with the current frame.
    keepToBudget();
    return stored;
}

PictureSource::Turned SdlTextureStore::turnedPicture(const Texture2D& texture, const PixelRect& src,
                                                     int width, int height, bool flipX, bool flipY,
                                                     double degrees, Color4B tint) {
    const auto it = m_entries.find(texture.id());
    // Like the resized copies, turned ones need the upload to be there already; this call does not
    // make it.
    if (!m_prescale || it == m_entries.end()) {
        return {};
    }
    const StoredPicture& upload = *it->second.upload->picture;
    // Drawn instead of its upload: the upload counts as drawn.
    touch(it->second.upload);
    TurnedCopies::Request request;
    request.picture = &upload;
    request.src = src;
    request.width = width;
    request.height = height;
    request.flipX = flipX;
    request.flipY = flipY;
    // Every mode other than nearest is requested as linear.
    request.linear = upload.scaleMode != SDL_ScaleModeNearest;
    request.degrees = degrees;
    request.tint = tint;
    const TurnedCopies::Placed placed = m_turned.get(request);
    if (!placed.picture) {
        return {};
    }
    // Reports the size of the copy that was made, which need not be the width and height asked
    // for.
    return {placed.picture, placed.picture->width, placed.picture->height, placed.offset,
            placed.picture->transparent};
}

void SdlTextureStore::endFrame() {
    m_turned.endFrame();
    // From here on, pointers to pictures dropped during the frame are invalid.
    m_retired.clear();
    ++m_frame;
    if (m_frame % kSweepInterval != 0) {
        return;
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Fetched before drop() erases the current entry; erasing from an unordered_map leaves
        // iterators to other elements valid.
        const auto next = std::next(it);
        // Only the upload's age is tested, since drawing a copy marks the upload too. In the sweep
        // at frame 1200 an upload last drawn in frame 600 goes, while one drawn in 601 stays until
        // frame 1800.
        if (m_frame - it->second.upload->frame >= kSweepInterval) {
            drop(it);
        }
        it = next;
    }
    // drop() only moved the swept pictures here; the frame is over, so they can be freed at once.
    m_retired.clear();
}

// Frees everything immediately, so pointers handed out earlier in the frame become invalid too.
// Frame, tick and serial counts run on.
void SdlTextureStore::clear() {
    m_turned.clear();
    m_retired.clear();
    m_entries.clear();
    m_lru.clear();
    m_held = 0;
    // Textures refused before get another try after a reset.
    m_failed.clear();
}

} // namespace engine::sdl

#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PictureSource.h"
#include "platform/canvas/AlphaRuns.h"
#include "platform/sdl/TurnedCopies.h"

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture2D;
}

namespace engine::sdl {

// One picture the store holds: a texture's pixels as uploaded, or a resampled copy.
// Its serial and whether it is opaque are the listed picture's. In memory, an opaque
// picture's alpha byte (the spare byte of a format without alpha) is 255 throughout, so it
// is copied as it is.
struct StoredPicture : ListedPicture {
    int width = 0;
    int height = 0;
    bool transparent = false;
    // The alpha runs of `pixels`, unless the picture is wholly opaque or wholly clear.
    canvas::AlphaRuns runs;
    // In memory, in the store's format (software renderers only): what drawing straight
    // into the target reads.
    SDL_Surface* pixels = nullptr;
    // On the device; on a software renderer made from `pixels` when first asked for.
    SDL_Texture* texture = nullptr;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
};

// Device copies of engine textures, uploaded once each and keyed by the texture's id.
// Entries not drawn for a while are dropped, so textures the game let go of do not pile
// up on the device; drawing one again simply uploads it again.
//
// Every picture held (uploads and resized copies, of all textures together) counts
// against one budget of bytes (4 a pixel). When a new picture takes the total over it,
// the least recently drawn pictures are dropped first until it fits again. Pictures drawn
// in the current or the previous frame are never dropped: the frame refers to them, and
// the next one most likely draws them again. A screen that draws more than the budget
// holds what it draws, and the excess goes once later frames draw less. A dropped picture
// is made again, pixel for pixel the same, when next drawn.
//
// On a software renderer the store also keeps resampled copies of a texture (or of a
// rect of it) at the sizes it is drawn at, so a frame blits them unscaled: SDL's software
// renderer otherwise resamples the whole picture into a temporary on every draw.
class SdlTextureStore : public PictureSource {
public:
    // `renderer` is not owned and must outlive the store. `targetFormat` is the pixel
    // format the renderer draws into when known (a window's is looked up when not given).
    // Enough for every picture of the busiest screen and the resized copies its animations
    // settle into, at the design size of the frame (the title's breathing girls resample
    // nothing after their first cycle); a long run's resident memory levels off under it
    // at about half a gigabyte.
    static constexpr std::int64_t kDefaultBudgetBytes = std::int64_t(128) << 20;

    explicit SdlTextureStore(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN,
                             std::int64_t budgetBytes = kDefaultBudgetBytes);
    ~SdlTextureStore() override;
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The device texture for `texture`, uploading it on first use; null for an empty or
    // inconsistent texture or when the device refuses it (logged once per id).
    SDL_Texture* get(const Texture2D& texture);
    // The same as a picture: null where get() is null. Valid until endFrame() at least.
    const StoredPicture* picture(const Texture2D& texture) override;
    // The device texture of a picture of this store, made on first use; null if refused.
    SDL_Texture* device(const StoredPicture& picture);
    // Whether every pixel of the texture is fully opaque (known once it is uploaded), so it
    // can be copied without blending.
    bool isOpaque(const Texture2D& texture) const override;
    // Whether every pixel is fully transparent (known once uploaded): drawing it blended
    // changes nothing.
    bool isTransparent(const Texture2D& texture) const override;

    // The pixel format device textures with any transparency are kept in: the target's own
    // 32-bit layout on a software renderer drawing into a window (so blits need no channel
    // swaps), else RGBA32.
    Uint32 format() const { return m_format; }
    // The format of fully opaque ones: the target's own on a software renderer drawing into
    // an XRGB target, so an opaque copy is a plain row copy with no per-pixel conversion.
    Uint32 opaqueFormat() const { return m_opaqueFormat; }
    // Whether scaled() makes copies (software renderers only; a GPU scales for free).
    bool prescales() const override { return m_prescale; }
    // `src` (texture pixels, inside the texture) of an uploaded `texture` resampled to
    // `width` by `height` with the device texture's scale mode, mirrored as asked. The
    // last kScaledPerTexture copies of each texture are kept, fewer when together they
    // would hold more than kScaledPixelsPerTexture pixels. Null when there is no such
    // copy to be had (not prescaling, not uploaded, bad sizes, too large, no memory):
    // draw the device texture scaled instead.
    SDL_Texture* scaled(const Texture2D& texture, const SDL_Rect& src, int width, int height,
                        bool flipX, bool flipY);
    // The same copy as a picture (null where scaled() is null). Valid until endFrame() at
    // least, even if dropped to make room in between.
    const StoredPicture* scaledPicture(const Texture2D& texture, const SDL_Rect& src, int width,
                                       int height, bool flipX, bool flipY);
    const StoredPicture* resizedPicture(const Texture2D& texture, const PixelRect& src, int width,
                                        int height, bool flipX, bool flipY) override {
        return scaledPicture(texture, SDL_Rect{src.x, src.y, src.w, src.h}, width, height, flipX,
                             flipY);
    }

    // A turned copy (TurnedCopies) of an uploaded texture, in the texture's own sampling;
    // none when not prescaling, not uploaded, or no copy could be made.
    Turned turnedPicture(const Texture2D& texture, const PixelRect& src, int width, int height,
                         bool flipX, bool flipY, double degrees, Color4B tint) override;
    const TurnedCopies& turnedCopies() const { return m_turned; }
    TurnedCopies& turnedCopies() { return m_turned; }

    // Marks the end of a frame; every `kSweepInterval` frames, entries unused for that
    // long are destroyed.
    void endFrame();
    // Destroys every device texture and picture (the device lost them or is going away).
    void clear();
    std::size_t size() const { return m_entries.size(); }
    // Bytes of the pictures held now (uploads and copies; not those waiting for the frame's
    // end), and the budget they are kept to.
    std::int64_t heldBytes() const { return m_held; }
    std::int64_t budgetBytes() const { return m_budget; }
    // A new budget (at least 0), kept to from the next picture made.
    void setBudgetBytes(std::int64_t bytes) { m_budget = bytes < 0 ? 0 : bytes; }
    // Pictures (uploads and copies) dropped to keep to the budget since construction.
    std::uint64_t dropped() const { return m_dropped; }
    // Device uploads since construction (scaled copies not included).
    std::uint64_t uploads() const { return m_uploads; }
    // Scaled copies made since construction.
    std::uint64_t scaledCopies() const { return m_scaledCopies; }

    static constexpr std::uint64_t kSweepInterval = 600;
    // Enough for a breathing or pulsing picture's sizes, or a particle's whole range.
    static constexpr std::size_t kScaledPerTexture = 64;
    // 32 MB of copies per texture: a few frame-sized ones, or many small ones; enough
    // for every size a breathing girl of the title takes.
    static constexpr std::int64_t kScaledPixelsPerTexture = 8 * 1024 * 1024;
    // Copies above this many pixels are not kept (a sprite blown up far past the frame).
    static constexpr std::int64_t kMaxScaledPixels = 4096 * 4096;

private:
    using PicturePtr = std::unique_ptr<StoredPicture, void (*)(StoredPicture*)>;
    // One picture the budget counts: a texture's upload or one of its resized copies.
    struct Held {
        unsigned texture = 0;
        bool copy = false;
        PicturePtr picture{nullptr, nullptr};
        std::int64_t bytes = 0;
        // The frame it was last drawn in, and the store's count of draws then.
        std::uint64_t frame = 0;
        std::uint64_t tick = 0;
    };
    // Least recently drawn first.
    using HeldList = std::list<Held>;
    // What a copy was made of and at, kept beside the texture so a lookup reads no list node.
    struct Copy {
        SDL_Rect src{};
        int width = 0;
        int height = 0;
        bool flipX = false;
        bool flipY = false;
        HeldList::iterator held;
    };
    struct Entry {
        HeldList::iterator upload;
        std::vector<Copy> copies;
    };

    // `rgba` (RGBA32 rows of `pitch` bytes, `width` by `height`) as a picture in `format`:
    // in memory on a software renderer, else on the device; null on failure.
    PicturePtr makePicture(const void* rgba, int pitch, int width, int height, Uint32 format,
                           SDL_ScaleMode mode);
    static void destroy(StoredPicture* picture);
    // Sets what is known of a new picture's alpha, and what follows from it in memory.
    static void settle(StoredPicture& picture, bool opaque, bool transparent);

    // Counts `held` in, as drawn in this frame; its place in the list.
    HeldList::iterator hold(Held held);
    // Marks a held picture drawn in this frame.
    void touch(HeldList::iterator it);
    // Stops counting a held picture; it stays alive until the frame ends.
    void retire(HeldList::iterator it);
    // Retires an entry's upload and copies and forgets the entry.
    void drop(std::unordered_map<unsigned, Entry>::iterator entry);
    // Drops the least recently drawn pictures not drawn in this frame or the last while
    // over budget.
    void keepToBudget();

    // Pictures dropped during a frame stay alive until its end: commands may refer to them.
    std::vector<PicturePtr> m_retired;
    std::uint64_t m_serial = 0;
    SDL_Renderer* m_renderer;
    bool m_prescale = false;
    Uint32 m_format = SDL_PIXELFORMAT_RGBA32;
    Uint32 m_opaqueFormat = SDL_PIXELFORMAT_RGBA32;
    std::vector<std::uint8_t> m_converted; // scratch for format conversion
    std::unordered_map<unsigned, Entry> m_entries;
    HeldList m_lru;
    std::int64_t m_held = 0;
    std::int64_t m_budget;
    std::uint64_t m_dropped = 0;
    std::unordered_map<unsigned, bool> m_failed;
    std::uint64_t m_frame = 0;
    std::uint64_t m_uploads = 0;
    std::uint64_t m_scaledCopies = 0;
    TurnedCopies m_turned{m_format};
    std::uint64_t m_ticks = 0;
};

} // namespace engine::sdl

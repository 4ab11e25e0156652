#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/PixelRect.h"
#include "platform/canvas/PixelBlend.h"

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

struct StoredPicture;

// Pictures turned and resized once, kept, and then blitted along their alpha runs: a
// turned picture drawn as triangles costs several times a blit of the same pixels, and
// strands, carried tools and particles come back to the same few angles and sizes.
//
// A copy is keyed by the picture, the rect of it, the whole-pixel size drawn, the mirroring,
// the sampling and the angle rounded to a step small enough that the far corner moves at
// most half a pixel; it is placed at whole pixels. Its pixels depend on that key alone, so
// a copy made again after being dropped is the same, pixel for pixel.
//
// Copies count against a budget of bytes (4 a pixel, of the box and of the packed runs
// it is blitted from: canvas::AlphaRuns::packed); when a new one takes the total over
// it, the least recently drawn are dropped first. Copies drawn in the current or the
// previous frame are never dropped (the frame's commands refer to them).
class TurnedCopies {
public:
    static constexpr std::int64_t kDefaultBudgetBytes = std::int64_t(64) << 20;
    // Budgets past this are refused (a typo would otherwise hold the machine's memory).
    static constexpr std::int64_t kMaxBudgetBytes = std::int64_t(1) << 30;
    // Copies larger than this are not made: such pictures are drawn as triangles.
    static constexpr std::int64_t kMaxCopyPixels = std::int64_t(1) << 20;
    // Angle steps per turn: at least this many, at most kMaxSteps.
    static constexpr int kMinSteps = 64;
    static constexpr int kMaxSteps = 8192;

    // What to turn: `src` of `picture` (in its pixels), drawn `width` by `height` whole
    // pixels, mirrored as asked, turned `degrees` clockwise about its centre. `linear`:
    // sampled bilinearly, else at the nearest pixel. `tint` multiplies every channel of
    // the copy as a tinted blit would (a copy drawn untinted then gives the same pixels, and
    // copies its opaque runs instead of blending them).
    struct Request {
        const StoredPicture* picture = nullptr;
        PixelRect src{};
        int width = 0;
        int height = 0;
        bool flipX = false;
        bool flipY = false;
        bool linear = false;
        double degrees = 0.0;
        Color4B tint{255, 255, 255, 255};
    };
    // The copy, and where its top-left lies from the top-left of the rect unturned.
    struct Placed {
        const StoredPicture* picture = nullptr;
        PixelPoint offset{};
    };

    // Copies in `format` (the pictures' own 32-bit format), kept within `budgetBytes`.
    explicit TurnedCopies(Uint32 format, std::int64_t budgetBytes = kDefaultBudgetBytes);
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    // The copy for `request`, made when missing; null picture when there is none to have
    // (no pixels, bad sizes, larger than kMaxCopyPixels, no memory): draw it as triangles.
    // Valid until the end of the next frame at least.
    Placed get(const Request& request);
    // The angle `degrees` is drawn at for a picture of this size.
    static double quantised(double degrees, int width, int height);

    // Copies from now on in `format`; those held are dropped.
    void useFormat(Uint32 format);

    // Marks the end of a frame.
    void endFrame();
    // Drops every copy (the pictures they were made of are gone).
    void clear();

    // A new budget, kept to from the next copy made; false (and the budget unchanged) for
    // one below 0 or above kMaxBudgetBytes.
    bool setBudgetBytes(std::int64_t bytes);
    std::int64_t budgetBytes() const { return m_budget; }
    std::int64_t heldBytes() const { return m_held; }
    std::size_t size() const { return m_lru.size(); }
    // Copies made and dropped since construction.
    std::uint64_t made() const { return m_made; }
    std::uint64_t dropped() const { return m_dropped; }

private:
    struct Key {
        std::uint64_t serial = 0;
        PixelRect src{};
        int width = 0;
        int height = 0;
        int steps = 0;
        int step = 0;
        std::uint8_t flags = 0; // flipX, flipY, linear
        std::uint32_t tint = 0; // r, g, b, a from the low byte up
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    using PicturePtr = std::unique_ptr<StoredPicture, void (*)(StoredPicture*)>;
    struct Held {
        Key key;
        PicturePtr picture{nullptr, nullptr};
        PixelPoint offset{};
        std::int64_t bytes = 0;
        std::uint64_t frame = 0;
    };
    using HeldList = std::list<Held>; // least recently drawn first

    static void destroy(StoredPicture* picture);
    // The copy of `request` at angle step `key.step` of `key.steps`.
    PicturePtr make(const Request& request, const Key& key, PixelPoint& offset);
    void keepToBudget();

    Uint32 m_format;
    canvas::PixelLayout m_layout;
    std::int64_t m_budget;
    std::int64_t m_held = 0;
    std::uint64_t m_frame = 0;
    std::uint64_t m_made = 0;
    std::uint64_t m_dropped = 0;
    // Serials of their own, apart from the texture store's.
    std::uint64_t m_serial = std::uint64_t(1) << 62;
    HeldList m_lru;
    std::unordered_map<Key, HeldList::iterator, KeyHash> m_index;
    std::vector<PicturePtr> m_retired; // dropped this frame, alive until it ends
};

} // namespace engine::sdl

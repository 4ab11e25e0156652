/*
 * Copies and fills rectangles pixel by pixel, passing each visible pixel through blendPixel. Both
 * methods first cut their rectangle to the clip and the target, so the loops need no bounds
 * checks. The only state is the channel layout set at construction, which decodes source and
 * target alike.
 */
#include "platform/sdl/Blitter.h"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {

namespace {

// `rect` cut to `clip` and to the target; false when nothing is left.
bool cut(const PixelView& target, const SDL_Rect& clip, SDL_Rect& rect) {
    // On false, rect may already be changed, so callers must drop it.
    const SDL_Rect all{0, 0, target.width, target.height};
    SDL_Rect inClip{};
    return SDL_IntersectRect(&rect, &clip, &inClip) && SDL_IntersectRect(&inClip, &all, &rect);
}

} // namespace

Blitter::Blitter(Uint32 format) : m_layout(PixelLayout::of(format)) {}

void Blitter::blit(const PixelView& target, const SDL_Rect& clip, const ConstPixelView& source,
                   const SDL_Rect& from, SDL_Point at, bool opaque, SDL_Color tint,
                   SDL_BlendMode mode) const {
    if (!target.pixels || !source.pixels) {
        return;
    }
    const SDL_Rect whole{0, 0, source.width, source.height};
    SDL_Rect src{};
    if (!SDL_IntersectRect(&from, &whole, &src)) {
        return;
    }
    // What was cut off the left or top of from moves the destination by as much: from.x -2 and
    // at.x 10 give src.x 0 and dst.x 12.
    SDL_Rect dst{at.x + (src.x - from.x), at.y + (src.y - from.y), src.w, src.h};
    SDL_Rect seen = dst;
    if (!cut(target, clip, seen)) {
        return;
    }
    const PixelLayout& l = m_layout;
    for (int y = seen.y; y < seen.y + seen.h; ++y) {
        // Skips the source pixels the clip hides: with dst.x 12 and seen.x 15, reading starts at
        // src.x + 3. Pitch counts pixels here, not bytes, as the pointers are to 32-bit values.
        const std::uint32_t* in = source.pixels +
                                  static_cast<std::ptrdiff_t>(src.y + y - dst.y) * source.pitch +
                                  (src.x + seen.x - dst.x);
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = seen.x; x < seen.x + seen.w; ++x, ++in) {
            const std::uint32_t s = *in;
            // An opaque source can still be drawn translucent, since tint.a scales this 255 below.
            const std::uint32_t sa = opaque ? 255u : (s >> l.a) & 0xffu;
            out[x] = blendPixel(out[x], mul8((s >> l.r) & 0xffu, tint.r),
                                mul8((s >> l.g) & 0xffu, tint.g), mul8((s >> l.b) & 0xffu, tint.b),
                                mul8(sa, tint.a), mode, l);
        }
    }
}

void Blitter::fill(const PixelView& target, const SDL_Rect& clip, const SDL_Rect& rect,
                   SDL_Color color, SDL_BlendMode mode) const {
    if (!target.pixels) {
        return;
    }
    SDL_Rect seen = rect;
    if (!cut(target, clip, seen)) {
        return;
    }
    for (int y = seen.y; y < seen.y + seen.h; ++y) {
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = seen.x; x < seen.x + seen.w; ++x) {
            out[x] = blendPixel(out[x], color.r, color.g, color.b, color.a, mode, m_layout);
        }
    }
}

} // namespace engine::sdl

#pragma once

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/SoftwareRaster.h"

#include <SDL.h>

namespace engine::sdl {

// 1:1 copies and fills of 32-bit pictures in memory, composed as SDL's software renderer
// composes them (PixelBlend.h). Target and pictures share one format.
class Blitter {
public:
    explicit Blitter(Uint32 format);

    // Rect `from` of `source`, drawn 1:1 with its top-left at `at` (target pixels), cut to
    // `clip` and to the target. `opaque`: the source's alpha byte counts as 255. `tint`:
    // colour and alpha modulation (255 = unchanged).
    void blit(const PixelView& target, const SDL_Rect& clip, const ConstPixelView& source,
              const SDL_Rect& from, SDL_Point at, bool opaque, SDL_Color tint,
              SDL_BlendMode mode) const;
    // `rect` (cut to clip and target) filled with `color` composed with `mode`.
    void fill(const PixelView& target, const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color,
              SDL_BlendMode mode) const;

private:
    PixelLayout m_layout;
};

} // namespace engine::sdl

#pragma once

#include "platform/canvas/PixelBlend.h"

#include <SDL.h>

namespace engine::sdl {

// Where the channels of a 32-bit SDL pixel format sit; RGBA32's for any other format.
inline canvas::PixelLayout layoutOf(Uint32 format) {
    int bpp = 0;
    Uint32 mr = 0, mg = 0, mb = 0, ma = 0;
    canvas::PixelLayout layout;
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &mr, &mg, &mb, &ma) || bpp != 32 || !mr || !mg ||
        !mb) {
        return layout;
    }
    const auto shift = [](Uint32 mask) {
        int s = 0;
        while (mask && !(mask & 1u)) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    layout.r = shift(mr);
    layout.g = shift(mg);
    layout.b = shift(mb);
    // The alpha byte, or the one byte no colour uses.
    layout.a = ma ? shift(ma) : 48 - layout.r - layout.g - layout.b;
    layout.hasAlpha = ma != 0;
    return layout;
}

} // namespace engine::sdl

#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/PixelRect.h"

#include <SDL.h>

namespace engine::sdl {

// The drawing's own rects as SDL takes them, and back.
inline SDL_Rect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

inline PixelRect fromSdl(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

inline PixelPoint fromSdl(const SDL_Point& p) {
    return {p.x, p.y};
}

inline Color4B fromSdl(const SDL_Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace engine::sdl

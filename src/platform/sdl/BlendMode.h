#pragma once

#include "engine/particles/ParticleConfig.h"
#include "engine/render/BlendMode.h"

#include <SDL.h>

namespace engine::sdl {

// The SDL blend mode closest to a GL source/destination factor pair. Textures hold straight
// (not premultiplied) alpha, so GL_ONE as the source factor is taken as the premultiplied
// spelling of the same blend: 1/771 blends like 770/771, 1/1 adds like 770/1. Pairs SDL
// cannot express fall back to ordinary alpha blending.
SDL_BlendMode blendModeFor(const BlendFunc& func);

// The same pair as the drawing's own mode.
BlendMode drawBlendFor(const BlendFunc& func);

// SDL's spelling of a mode, and back (a mode of SDL's own making taken as Blend).
SDL_BlendMode toSdl(BlendMode mode);
BlendMode fromSdl(SDL_BlendMode mode);

} // namespace engine::sdl

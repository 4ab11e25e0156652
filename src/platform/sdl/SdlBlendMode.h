#pragma once

#include "engine/particles/ParticleConfig.h"
#include "engine/render/BlendMode.h"

#include <SDL.h>

namespace engine::sdl {

// The SDL blend mode of a GL source/destination factor pair (blendModeOf's).
SDL_BlendMode blendModeFor(const BlendFunc& func);

// SDL's spelling of a mode, and back (a mode of SDL's own making taken as Blend).
SDL_BlendMode toSdl(BlendMode mode);
BlendMode fromSdl(SDL_BlendMode mode);

} // namespace engine::sdl

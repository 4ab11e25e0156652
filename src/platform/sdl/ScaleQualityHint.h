#pragma once

#include "platform/launch/RunOptions.h"

namespace engine::sdl {

// Asks SDL for the sampling `options` names, before any renderer or texture is made: its
// textures, the texture store's resized copies and the turned copies all follow it. Given
// on the command line it outranks SDL_RENDER_SCALE_QUALITY from the environment; by
// default the environment's still wins.
void applyScaleQuality(const headless::RunOptions& options);

// Whether SDL's scale-quality hint, as it stands now, asks pictures to be sampled smoothly
// (SDL's own default, no hint, is the nearest pixel).
bool scaleQualityIsLinear();

} // namespace engine::sdl

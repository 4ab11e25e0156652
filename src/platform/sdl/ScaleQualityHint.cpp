/*
 * Both functions work on SDL's process-wide scale-quality hint, one setting it and the other
 * reading it back, so no state is kept here.
 */
#include "platform/sdl/ScaleQualityHint.h"

#include <SDL.h>

namespace engine::sdl {

void applyScaleQuality(const headless::RunOptions& options) {
    const char* value =
        options.scaleQuality == headless::ScaleQuality::Nearest ? "nearest" : "linear";
    SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, value,
                            options.scaleQualityGiven ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
}

bool scaleQualityIsLinear() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    // An unset hint is null and yields false; "1", "linear" or "best" yields true.
    return hint && SDL_strcasecmp(hint, "nearest") != 0 && SDL_strcmp(hint, "0") != 0;
}

} // namespace engine::sdl

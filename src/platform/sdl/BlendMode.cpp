/*
 * Tests a factor pair against SDL's few blends in turn and returns the first that fits.
 */
#include "platform/sdl/BlendMode.h"

namespace engine::sdl {

namespace {

constexpr unsigned kZero = 0;
constexpr unsigned kOne = 1;
constexpr unsigned kSrcColor = 0x300;
constexpr unsigned kSrcAlpha = 0x302;
constexpr unsigned kOneMinusSrcAlpha = 0x303;
constexpr unsigned kDstColor = 0x306;

} // namespace

SDL_BlendMode blendModeFor(const BlendFunc& func) {
    const bool srcIsAlpha = func.src == kSrcAlpha || func.src == kOne;
    if (srcIsAlpha && func.dst == kOneMinusSrcAlpha) {
        return SDL_BLENDMODE_BLEND;
    }
    if (srcIsAlpha && func.dst == kOne) {
        return SDL_BLENDMODE_ADD;
    }
    // Both spellings give source times destination: one scales the source by the target's colour,
    // the other the target by the source's.
    if ((func.src == kDstColor && func.dst == kZero) ||
        (func.src == kZero && func.dst == kSrcColor)) {
        return SDL_BLENDMODE_MOD;
    }
    if (func.src == kDstColor && func.dst == kOneMinusSrcAlpha) {
        return SDL_BLENDMODE_MUL;
    }
    if (func.src == kOne && func.dst == kZero) {
        return SDL_BLENDMODE_NONE;
    }
    // For example, 770/0 matches none of the tests above and ends here.
    return SDL_BLENDMODE_BLEND;
}

} // namespace engine::sdl

/*
 * Reduces GL factor pairs to a blend mode and translates modes to and from SDL's. The choice is
 * made in drawBlendFor alone and toSdl only respells it, so blendModeFor always agrees with it.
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

BlendMode drawBlendFor(const BlendFunc& func) {
    const bool srcIsAlpha = func.src == kSrcAlpha || func.src == kOne;
    if (srcIsAlpha && func.dst == kOneMinusSrcAlpha) {
        return BlendMode::Blend;
    }
    if (srcIsAlpha && func.dst == kOne) {
        return BlendMode::Add;
    }
    // Both pairs come to source times destination: 0x306 with 0 scales the source by the
    // destination, 0 with 0x300 the destination by the source.
    if ((func.src == kDstColor && func.dst == kZero) ||
        (func.src == kZero && func.dst == kSrcColor)) {
        return BlendMode::Mod;
    }
    if (func.src == kDstColor && func.dst == kOneMinusSrcAlpha) {
        return BlendMode::Mul;
    }
    // kOne also sets srcIsAlpha, but a zero destination factor matches neither test above, so 1/0
    // gets here and overwrites.
    if (func.src == kOne && func.dst == kZero) {
        return BlendMode::None;
    }
    return BlendMode::Blend;
}

SDL_BlendMode blendModeFor(const BlendFunc& func) {
    return toSdl(drawBlendFor(func));
}

SDL_BlendMode toSdl(BlendMode mode) {
    // Blend leaves the switch for the final return, which also catches a value outside the
    // enumerators.
    switch (mode) {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Mod:
        return SDL_BLENDMODE_MOD;
    case BlendMode::Mul:
        return SDL_BLENDMODE_MUL;
    case BlendMode::Blend:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

BlendMode fromSdl(SDL_BlendMode mode) {
    switch (mode) {
    case SDL_BLENDMODE_NONE:
        return BlendMode::None;
    case SDL_BLENDMODE_ADD:
        return BlendMode::Add;
    case SDL_BLENDMODE_MOD:
        return BlendMode::Mod;
    case SDL_BLENDMODE_MUL:
        return BlendMode::Mul;
    default:
        return BlendMode::Blend;
    }
}

} // namespace engine::sdl

/*
 * Translates blend modes between the engine's enum and SDL's in both directions. A factor pair is
 * first reduced to an engine mode and then takes the same switch, and a mode without a case of its
 * own comes out as ordinary blending.
 */
#include "platform/sdl/SdlBlendMode.h"

#include "engine/render/ParticleBlend.h"

namespace engine::sdl {

SDL_BlendMode blendModeFor(const BlendFunc& func) {
    return toSdl(blendModeOf(func));
}

SDL_BlendMode toSdl(BlendMode mode) {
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

/*
 * Matches a GL factor pair against the known combinations in turn and returns the mode of the
 * first that fits.
 */
#include "engine/render/ParticleBlend.h"

namespace engine {

namespace {

constexpr unsigned kZero = 0;
constexpr unsigned kOne = 1;
constexpr unsigned kSrcColor = 0x300;
constexpr unsigned kSrcAlpha = 0x302;
constexpr unsigned kOneMinusSrcAlpha = 0x303;
constexpr unsigned kDstColor = 0x306;

} // namespace

BlendMode blendModeOf(const BlendFunc& func) {
    const bool srcIsAlpha = func.src == kSrcAlpha || func.src == kOne;
    if (srcIsAlpha && func.dst == kOneMinusSrcAlpha) {
        return BlendMode::Blend;
    }
    if (srcIsAlpha && func.dst == kOne) {
        return BlendMode::Add;
    }
    // Both spellings give source times destination: 774/0 scales the source by the destination,
    // 0/768 the destination by the source.
    if ((func.src == kDstColor && func.dst == kZero) ||
        (func.src == kZero && func.dst == kSrcColor)) {
        return BlendMode::Mod;
    }
    if (func.src == kDstColor && func.dst == kOneMinusSrcAlpha) {
        return BlendMode::Mul;
    }
    // Only a source factor of one copies; 770/0 still weights by alpha, so it falls through to
    // Blend.
    if (func.src == kOne && func.dst == kZero) {
        return BlendMode::None;
    }
    return BlendMode::Blend;
}

} // namespace engine

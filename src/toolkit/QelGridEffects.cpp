/*
 * Passes the arguments of each effect, unchanged and in the same order, to the create function of
 * the matching engine class and returns what that gives. Nothing is checked, clamped or remembered
 * here, so a bad value reaches the engine as it stands. The classes share no base and hold no
 * data; choosing an effect means choosing a class, and the caller still has to run the returned
 * action on a node.
 */
#include "toolkit/QelGridEffects.h"

// `range` is a whole number, so an argument of 2.7 arrives as 2. It also converts silently to and
// from bool: with the last two arguments swapped, as in (true, 5), the call still compiles and
// means range 1 with shakeZ on.
engine::Shaky3D* QelShaky3D::applyShaky3D(float duration, engine::Size gridSize, int range,
                                          bool shakeZ) {
    return engine::Shaky3D::create(duration, gridSize, range, shakeZ);
}

// `waves` is unsigned, so a negative count is not refused but wraps to a huge one: -1 becomes
// 4294967295 where unsigned has 32 bits. The same holds for the other counts below.
engine::Waves3D* QelWaves3D::applyWaves3D(float duration, engine::Size gridSize, unsigned waves,
                                          float amplitude) {
    return engine::Waves3D::create(duration, gridSize, waves, amplitude);
}

// Takes no grid size, unlike most effects here; the grid is left to the engine's effect.
engine::FlipX3D* QelFlipX3D::applyFlipX3D(float duration) {
    return engine::FlipX3D::create(duration);
}

engine::FlipY3D* QelFlipY3D::applyFlipY3D(float duration) {
    return engine::FlipY3D::create(duration);
}

// `radius`, `waves` and `amplitude` are neighbouring numbers that convert to one another, so the
// compiler will not catch a mixed-up order.
engine::Ripple3D* QelRipple3D::applyRipple3D(float duration, engine::Size gridSize,
                                             engine::Vec2 position, float radius, unsigned waves,
                                             float amplitude) {
    return engine::Ripple3D::create(duration, gridSize, position, radius, waves, amplitude);
}

engine::Liquid* QelLiquid::applyLiquid(float duration, engine::Size gridSize, unsigned waves,
                                       float amplitude) {
    return engine::Liquid::create(duration, gridSize, waves, amplitude);
}

// The two flags are independent and passed on as given, including both false.
engine::Waves* QelWaves::applyWaves(float duration, engine::Size gridSize, unsigned waves,
                                    float amplitude, bool horizontal, bool vertical) {
    return engine::Waves::create(duration, gridSize, waves, amplitude, horizontal, vertical);
}

engine::Twirl* QelTwirl::applyTwirl(float duration, engine::Size gridSize, engine::Vec2 position,
                                    unsigned twirls, float amplitude) {
    return engine::Twirl::create(duration, gridSize, position, twirls, amplitude);
}

engine::ShakyTiles3D* QelShakyTiles3D::applyShakyTiles3D(float duration, engine::Size gridSize,
                                                         int range, bool shakeZ) {
    return engine::ShakyTiles3D::create(duration, gridSize, range, shakeZ);
}

engine::ShatteredTiles3D* QelShatteredTiles3D::applyShatteredTiles3D(float duration,
                                                                     engine::Size gridSize,
                                                                     int range, bool shatterZ) {
    return engine::ShatteredTiles3D::create(duration, gridSize, range, shatterZ);
}

// The seed must be given here, while applyTurnOffTiles has a default of 0 for it.
engine::ShuffleTiles* QelShuffleTiles::applyShuffleTiles(float duration, engine::Size gridSize,
                                                         unsigned seed) {
    return engine::ShuffleTiles::create(duration, gridSize, seed);
}

// The direction of a fade is set by the class and not by an argument. The four fade factories take
// the same parameters but return different types, so a caller that changes direction must change
// the class as well.
engine::FadeOutTRTiles* QelFadeOutTRTiles::applyFadeOutTRTiles(float duration,
                                                               engine::Size gridSize) {
    return engine::FadeOutTRTiles::create(duration, gridSize);
}

engine::FadeOutBLTiles* QelFadeOutBLTiles::applyFadeOutBLTiles(float duration,
                                                               engine::Size gridSize) {
    return engine::FadeOutBLTiles::create(duration, gridSize);
}

engine::FadeOutUpTiles* QelFadeOutUpTiles::applyFadeOutUpTiles(float duration,
                                                               engine::Size gridSize) {
    return engine::FadeOutUpTiles::create(duration, gridSize);
}

engine::FadeOutDownTiles* QelFadeOutDownTiles::applyFadeOutDownTiles(float duration,
                                                                     engine::Size gridSize) {
    return engine::FadeOutDownTiles::create(duration, gridSize);
}

engine::TurnOffTiles* QelTurnOffTiles::applyTurnOffTiles(float duration, engine::Size gridSize,
                                                         unsigned seed) {
    return engine::TurnOffTiles::create(duration, gridSize, seed);
}

engine::WavesTiles3D* QelWavesTiles3D::applyWavesTiles3D(float duration, engine::Size gridSize,
                                                         unsigned waves, float amplitude) {
    return engine::WavesTiles3D::create(duration, gridSize, waves, amplitude);
}

engine::JumpTiles3D* QelJumpTiles3D::applyJumpTiles3D(float duration, engine::Size gridSize,
                                                      unsigned jumps, float amplitude) {
    return engine::JumpTiles3D::create(duration, gridSize, jumps, amplitude);
}

// Takes a number of strips in place of a grid size, as applySplitCols does with columns.
engine::SplitRows* QelSplitRows::applySplitRows(float duration, unsigned rows) {
    return engine::SplitRows::create(duration, rows);
}

engine::SplitCols* QelSplitCols::applySplitCols(float duration, unsigned columns) {
    return engine::SplitCols::create(duration, columns);
}

engine::Lens3D* QelLens3D::applyLens3D(float duration, engine::Size gridSize, engine::Vec2 position,
                                       float radius) {
    return engine::Lens3D::create(duration, gridSize, position, radius);
}

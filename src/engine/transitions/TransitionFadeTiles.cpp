/*
 * Runs one tile effect on the outgoing scene. progressed() moves the effect, and drawAt() draws
 * the incoming scene with the outgoing one over it, so it needs no progress value of its own.
 */
#include "engine/transitions/TransitionFadeTiles.h"

#include "engine/grid/FadeOutBLTiles.h"
#include "engine/grid/FadeOutDownTiles.h"
#include "engine/grid/FadeOutTRTiles.h"
#include "engine/grid/FadeOutUpTiles.h"
#include "engine/transitions/TileCount.h"

namespace engine {

namespace {

// The tile count is read once, while the transition is being built, so a later change of window
// size does not alter the grid. A value outside the enum gives null, which SceneEffect::show()
// ignores.
GridAction* sweepOf(TransitionFadeTiles::Sweep sweep, float duration) {
    const Size tiles = TileCount::forWindow();
    switch (sweep) {
    case TransitionFadeTiles::Sweep::TopRight:
        return FadeOutTRTiles::create(duration, tiles);
    case TransitionFadeTiles::Sweep::BottomLeft:
        return FadeOutBLTiles::create(duration, tiles);
    case TransitionFadeTiles::Sweep::Up:
        return FadeOutUpTiles::create(duration, tiles);
    case TransitionFadeTiles::Sweep::Down:
        return FadeOutDownTiles::create(duration, tiles);
    }
    return nullptr;
}

} // namespace

TransitionFadeTiles* TransitionFadeTiles::create(float duration, Scene* inScene, Sweep sweep) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionFadeTiles(duration, inScene, sweep);
    transition->autorelease();
    return transition;
}

TransitionFadeTiles::TransitionFadeTiles(float duration, Scene* inScene, Sweep sweep)
    : TransitionScene(duration, inScene), m_sweep(sweep), m_tiles(sweepOf(sweep, duration)) {}

// The sweeps report separate names, so the class name at the end is reached only by a value
// outside the enum.
const char* TransitionFadeTiles::typeName() const {
    switch (m_sweep) {
    case Sweep::TopRight:
        return "TransitionFadeTR";
    case Sweep::BottomLeft:
        return "TransitionFadeBL";
    case Sweep::Up:
        return "TransitionFadeUp";
    case Sweep::Down:
        return "TransitionFadeDown";
    }
    return "TransitionFadeTiles";
}

void TransitionFadeTiles::stopEffects() {
    m_tiles.stop();
}

void TransitionFadeTiles::progressed(float p) {
    m_tiles.show(getOutScene(), p);
}

void TransitionFadeTiles::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                 float /*p*/) {
    // The order matters: the incoming scene has to lie beneath, or it would cover the shrinking
    // tiles.
    drawScene(context, getInScene(), windowToSurface);
    drawScene(context, getOutScene(), windowToSurface);
}

} // namespace engine

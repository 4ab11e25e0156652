/*
 * Shows scene changes through grid effects that break a scene into tiles or strips. The effects
 * are made with the transition, moved in progressed() at the start and on each clock step, and
 * taken off in stopEffects() when the time is up. drawAt() therefore only chooses which scenes to
 * draw and in what order. The tile transitions put an effect on the outgoing scene alone; the
 * split uses one effect for each scene, half the time apiece.
 */
#include "engine/transitions/TransitionTiles.h"

#include "engine/grid/FadeOutTiles.h"
#include "engine/grid/Split.h"
#include "engine/grid/Tiles.h"
#include "engine/transitions/SceneEffect.h"

namespace engine {

namespace {

// The tile grid is sized from the window. Null is returned only for a value that is none of the
// enumerators, so a new sweep needs its case here and in typeName().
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
    return canStart(inScene) ? autoreleased(new TransitionFadeTiles(duration, inScene, sweep))
                             : nullptr;
}

TransitionFadeTiles::TransitionFadeTiles(float duration, Scene* inScene, Sweep sweep)
    : TransitionScene(duration, inScene), m_sweep(sweep), m_tiles(sweepOf(sweep, duration)) {}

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

// The outgoing scene must come second: it covers the incoming one, which appears where tiles have
// gone. Its tiles were already set for this step by progressed().
void TransitionFadeTiles::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                 float /*p*/) {
    drawScene(context, getInScene(), windowToSurface);
    drawScene(context, getOutScene(), windowToSurface);
}

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* inScene) {
    return canStart(inScene) ? autoreleased(new TransitionTurnOffTiles(duration, inScene))
                             : nullptr;
}

TransitionTurnOffTiles::TransitionTurnOffTiles(float duration, Scene* inScene)
    : TransitionScene(duration, inScene),
      m_tiles(TurnOffTiles::create(duration, TileCount::forWindow())) {}

void TransitionTurnOffTiles::stopEffects() {
    m_tiles.stop();
}

void TransitionTurnOffTiles::progressed(float p) {
    m_tiles.show(getOutScene(), p);
}

// Same layering as the fading tiles: the incoming scene lies whole underneath, and only the
// outgoing one carries the effect.
void TransitionTurnOffTiles::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                    float /*p*/) {
    drawScene(context, getInScene(), windowToSurface);
    drawScene(context, getOutScene(), windowToSurface);
}

namespace {

constexpr unsigned kStrips = 3;

// Makes a new action on each call, so the outgoing and the incoming scene each get their own.
GridAction* split(TransitionSplit::Strips strips, float duration) {
    if (strips == TransitionSplit::Strips::Columns) {
        return SplitCols::create(duration, kStrips);
    }
    return SplitRows::create(duration, kStrips);
}

} // namespace

TransitionSplit* TransitionSplit::create(float duration, Scene* inScene, Strips strips) {
    return canStart(inScene) ? autoreleased(new TransitionSplit(duration, inScene, strips))
                             : nullptr;
}

// The members m_out and m_in here are the effects, not the scenes of the same names that the base
// class holds privately; the scenes are reached through getOutScene() and getInScene().
TransitionSplit::TransitionSplit(float duration, Scene* inScene, Strips strips)
    : TransitionScene(duration, inScene), m_strips(strips), m_out(split(strips, duration / 2.f)),
      m_in(split(strips, duration / 2.f)) {}

const char* TransitionSplit::typeName() const {
    return m_strips == Strips::Columns ? "TransitionSplitCols" : "TransitionSplitRows";
}

void TransitionSplit::stopEffects() {
    m_out.stop();
    m_in.stop();
}

// Each half of the time is stretched to a full run of its effect: p = 0.25 gives the outgoing
// strips 0.5. The incoming effect runs backwards, from 1 (strips out) at p = 0.5 through 0.5 at p
// = 0.75 to 0 (in place) at p = 1.
void TransitionSplit::progressed(float p) {
    if (p < 0.5f) {
        m_out.show(getOutScene(), p * 2.f);
    } else {
        // Runs on every step of the second half, and again from stopEffects(), so stopping must
        // stay harmless when repeated. With a duration of 0 the progress starts at 1, and this
        // comes before any show().
        m_out.stop();
        // The strips come back the way they left.
        m_in.show(getInScene(), 2.f - p * 2.f);
    }
}

// Only one scene is drawn at a time. The switch at 0.5 must match the one in progressed(), or a
// scene would be drawn while the other one's effect is being moved.
void TransitionSplit::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                             float p) {
    drawScene(context, p < 0.5f ? getOutScene() : getInScene(), windowToSurface);
}

} // namespace engine

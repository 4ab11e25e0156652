/*
 * Moves a tile effect on the outgoing scene at each clock step and draws that scene over the
 * incoming one, which carries no effect and shows wherever tiles are off.
 */
#include "engine/transitions/TransitionTurnOffTiles.h"

#include "engine/grid/TurnOffTiles.h"
#include "engine/transitions/TileCount.h"

namespace engine {

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* inScene) {
    if (!canStart(inScene)) {
        return nullptr;
    }
    auto* transition = new TransitionTurnOffTiles(duration, inScene);
    transition->autorelease();
    return transition;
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

void TransitionTurnOffTiles::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                    float /*p*/) {
    // The incoming scene has to come first to lie underneath. With no placement given, drawScene
    // draws both directly; a captured picture has a black backing, which would cover the incoming
    // scene. p is not needed, as progressed has already applied it.
    drawScene(context, getInScene(), windowToSurface);
    drawScene(context, getOutScene(), windowToSurface);
}

} // namespace engine

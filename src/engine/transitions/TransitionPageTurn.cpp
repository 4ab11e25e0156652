/*
 * Turns the outgoing scene like a page over the incoming one: each clock step sets the fold
 * through the grid effect, and drawing then only layers the two scenes.
 */
#include "engine/transitions/TransitionPageTurn.h"

#include "engine/grid/PageTurn3D.h"
#include "engine/transitions/SceneEffect.h"

namespace engine {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* inScene) {
    return canStart(inScene) ? autoreleased(new TransitionPageTurn(duration, inScene)) : nullptr;
}

TransitionPageTurn::TransitionPageTurn(float duration, Scene* inScene)
    : TransitionScene(duration, inScene), m_page([duration] {
          // Cells of about 32 points on a 768-point window, so the fold stays round.
          const Size tiles = TileCount::forWindow();
          return PageTurn3D::create(duration, {tiles.width * 2.f, tiles.height * 2.f});
      }()) {}

void TransitionPageTurn::stopEffects() {
    m_page.stop();
}

void TransitionPageTurn::progressed(float p) {
    m_page.show(getOutScene(), p);
}

// The incoming scene is drawn first so that it lies beneath. The progress goes unused here because
// progressed() has already put this step's fold on the outgoing scene.
void TransitionPageTurn::drawAt(DrawContext& context, const AffineTransform& windowToSurface,
                                float /*p*/) {
    drawScene(context, getInScene(), windowToSurface);
    drawScene(context, getOutScene(), windowToSurface);
}

} // namespace engine

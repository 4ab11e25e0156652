#pragma once

#include "engine/transitions/SceneEffect.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene's tiles shrink away in a sweep across the window, uncovering the
// incoming scene: towards the top-right or the bottom-left corner, upwards or downwards.
class TransitionFadeTiles : public TransitionScene {
public:
    enum class Sweep { TopRight, BottomLeft, Up, Down };

    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionFadeTiles* create(float duration, Scene* inScene, Sweep sweep);

    Sweep sweep() const { return m_sweep; }
    const char* typeName() const override;

protected:
    TransitionFadeTiles(float duration, Scene* inScene, Sweep sweep);
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
    void progressed(float p) override;
    void stopEffects() override;

private:
    Sweep m_sweep;
    SceneEffect m_tiles;
};

} // namespace engine

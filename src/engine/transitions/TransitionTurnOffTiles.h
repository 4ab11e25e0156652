#pragma once

#include "engine/transitions/SceneEffect.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene's tiles switch off one by one in a shuffled order, uncovering the
// incoming scene.
class TransitionTurnOffTiles : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionTurnOffTiles* create(float duration, Scene* inScene);

    const char* typeName() const override { return "TransitionTurnOffTiles"; }

protected:
    TransitionTurnOffTiles(float duration, Scene* inScene);
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
    void progressed(float p) override;
    void stopEffects() override;

private:
    SceneEffect m_tiles;
};

} // namespace engine

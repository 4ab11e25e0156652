#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene spins two turns while it shrinks to nothing in the first half; the
// incoming scene spins in the same way back to its place in the second.
class TransitionRotoZoom : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionRotoZoom* create(float duration, Scene* inScene);

    const char* typeName() const override { return "TransitionRotoZoom"; }

protected:
    using TransitionScene::TransitionScene;
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
};

} // namespace engine

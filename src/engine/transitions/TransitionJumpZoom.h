#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene shrinks to half its size and jumps out to the left; the incoming
// scene jumps in from the right at half size and grows to fill the window. Each of the
// four moves takes a quarter of the time.
class TransitionJumpZoom : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionJumpZoom* create(float duration, Scene* inScene);

    const char* typeName() const override { return "TransitionJumpZoom"; }

protected:
    using TransitionScene::TransitionScene;
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
};

} // namespace engine

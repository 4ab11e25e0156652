#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene shrinks away towards the right third of the window while the
// incoming one grows over it from the left third, both slowing as they finish.
class TransitionShrinkGrow : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionShrinkGrow* create(float duration, Scene* inScene);

    const char* typeName() const override { return "TransitionShrinkGrow"; }

protected:
    using TransitionScene::TransitionScene;
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
};

} // namespace engine

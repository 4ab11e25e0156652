#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// The incoming scene fades in over the outgoing one.
class TransitionCrossFade : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionCrossFade* create(float duration, Scene* inScene);

    const char* typeName() const override { return "TransitionCrossFade"; }

protected:
    using TransitionScene::TransitionScene;
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
};

} // namespace engine

#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene fades out to a colour (black unless given) in the first half; the
// incoming one fades in from it in the second.
class TransitionFade : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionFade* create(float duration, Scene* inScene, Color3B color = Color3B{0, 0, 0});

    const char* typeName() const override { return "TransitionFade"; }

protected:
    TransitionFade(float duration, Scene* inScene, Color3B color)
        : TransitionScene(duration, inScene), m_color(color) {}
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;

private:
    Color3B m_color;
};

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

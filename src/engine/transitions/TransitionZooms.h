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

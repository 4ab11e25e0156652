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

// The outgoing scene splits into three strips that slide out of the window in turns
// (columns up and down, or rows left and right) during the first half; the incoming
// scene's strips slide back in during the second.
class TransitionSplit : public TransitionScene {
public:
    enum class Strips { Columns, Rows };

    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionSplit* create(float duration, Scene* inScene, Strips strips);

    const char* typeName() const override;

protected:
    TransitionSplit(float duration, Scene* inScene, Strips strips);
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
    void progressed(float p) override;
    void stopEffects() override;

private:
    Strips m_strips;
    SceneEffect m_out;
    SceneEffect m_in;
};

} // namespace engine

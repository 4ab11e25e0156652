#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// The incoming scene moves in over the outgoing one from one side of the window, slowing
// as it arrives; the outgoing scene stays where it is.
class TransitionMoveIn : public TransitionScene {
public:
    enum class From { Bottom, Left, Right, Top };

    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionMoveIn* create(float duration, Scene* inScene, From from);

    const char* typeName() const override;
    // Where a scene coming in from `from` starts, off the window.
    static Vec2 offscreen(From from);

protected:
    TransitionMoveIn(float duration, Scene* inScene, From from)
        : TransitionScene(duration, inScene), m_from(from) {}
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;

private:
    From m_from;
};

// The incoming scene slides in from one side of the window and pushes the outgoing scene
// out the other, slowing as it arrives.
class TransitionSlideIn : public TransitionScene {
public:
    using From = TransitionMoveIn::From;

    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionSlideIn* create(float duration, Scene* inScene, From from);

    const char* typeName() const override;

protected:
    TransitionSlideIn(float duration, Scene* inScene, From from)
        : TransitionScene(duration, inScene), m_from(from) {}
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;

private:
    From m_from;
};

} // namespace engine

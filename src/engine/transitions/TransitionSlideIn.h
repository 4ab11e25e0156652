#pragma once

#include "engine/transitions/TransitionMoveIn.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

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

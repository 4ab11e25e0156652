#pragma once

#include "engine/transitions/SceneEffect.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

// The window turns over like a card: the outgoing scene turns away edge-on in the first
// half and the incoming one turns in from the other side in the second, about the
// vertical centre line (X), the horizontal one (Y) or a diagonal (angular). The zooming
// kind also shrinks to half its size by the middle and grows back.
class TransitionFlip : public TransitionScene {
public:
    enum class Axis { X, Y, Angular };

    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionFlip* create(float duration, Scene* inScene, Axis axis, bool zoom = false);

    const char* typeName() const override;

protected:
    TransitionFlip(float duration, Scene* inScene, Axis axis, bool zoom);
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
    void progressed(float p) override;
    void stopEffects() override;

private:
    Axis m_axis;
    bool m_zoom;
    SceneEffect m_out;
    SceneEffect m_in;
};

} // namespace engine

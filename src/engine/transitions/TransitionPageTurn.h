#pragma once

#include "engine/transitions/SceneEffect.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

// The outgoing scene is turned away like a page, from the bottom-right corner over to the
// top-left, uncovering the incoming scene beneath.
class TransitionPageTurn : public TransitionScene {
public:
    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionPageTurn* create(float duration, Scene* inScene);

    const char* typeName() const override { return "TransitionPageTurn"; }

protected:
    TransitionPageTurn(float duration, Scene* inScene);
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;
    void progressed(float p) override;
    void stopEffects() override;

private:
    SceneEffect m_page;
};

} // namespace engine

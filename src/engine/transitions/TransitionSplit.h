#pragma once

#include "engine/transitions/SceneEffect.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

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

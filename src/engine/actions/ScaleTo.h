#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to absolute horizontal and vertical factors, from its scale when the
// action starts. Ends exactly on the factors.
class ScaleTo : public ActionInterval {
public:
    // Autoreleased. Uniform: both axes to `scale`.
    static ScaleTo* create(float duration, float scale);
    // Autoreleased. Per axis.
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY);

private:
    float m_endX;
    float m_endY;
    float m_startX = 1.f;
    float m_startY = 1.f;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the target's scale by factors, relative to its scale when the action starts.
class ScaleBy : public ActionInterval {
public:
    // Autoreleased. Uniform factor for both axes.
    static ScaleBy* create(float duration, float factor);
    // Autoreleased. Per-axis factors.
    static ScaleBy* create(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    // Scales by the inverse factors. A factor of 0 cannot be undone; its axis keeps
    // factor 1 in the reverse instead of becoming infinite.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleBy(float duration, float factorX, float factorY);

private:
    float m_factorX;
    float m_factorY;
    float m_startX = 1.f;
    float m_startY = 1.f;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise) from its angle when the action starts.
// The result is not wrapped: two half turns from 0 end at 360.
class RotateBy : public ActionInterval {
public:
    // Autoreleased.
    static RotateBy* create(float duration, float angle);

    RotateBy* clone() const override;
    // Turns back by the same angle.
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float duration, float angle);

private:
    float m_angle;
    float m_start = 0.f;
};

} // namespace engine

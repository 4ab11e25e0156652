#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target to an absolute angle (degrees, clockwise) the short way round. At the
// start the node's angle is taken modulo 360 and the turn is the difference to the goal
// brought into (-180, 180], so 350 -> 10 turns +20 and a half turn goes clockwise. The last
// step sets the goal angle itself, exactly as given.
class RotateTo : public ActionInterval {
public:
    // Autoreleased.
    static RotateTo* create(float duration, float angle);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo(float duration, float angle);

private:
    float m_goal;
    float m_start = 0.f;
    float m_delta = 0.f;
};

} // namespace engine

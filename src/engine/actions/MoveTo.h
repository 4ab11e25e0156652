#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target's position in a straight line to an absolute point, from wherever the
// target is when the action starts. Ends exactly on the point.
class MoveTo : public ActionInterval {
public:
    // Autoreleased. `duration` in seconds, `position` in the target's parent space.
    static MoveTo* create(float duration, const Vec2& position);

    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, const Vec2& position);

private:
    Vec2 m_end;
    Vec2 m_start;
};

} // namespace engine

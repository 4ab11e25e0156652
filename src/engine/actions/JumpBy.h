#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target by an offset while hopping: `jumps` parabolic hops of `height` points
// (upwards for a positive height) laid over the straight path. Ends exactly on the end
// point. With `jumps` <= 0 the target just slides. Moves made by other actions meanwhile
// are kept and added to, as with MoveBy.
class JumpBy : public ActionInterval {
public:
    // Autoreleased.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    // Jumps back by the opposite offset with the same hops.
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps);

    Vec2 m_delta;
    float m_height;
    int m_jumps;
    Vec2 m_start;
    Vec2 m_end;
    // Where this action last put the target.
    Vec2 m_previous;
    // Whether moves by other actions shift this path (not for an absolute goal).
    bool m_followsOtherMoves = true;
};

} // namespace engine

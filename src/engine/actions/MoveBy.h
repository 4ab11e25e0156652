#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target by an offset from where it is when the action starts. Moves made by
// other actions meanwhile (another MoveBy in a spawn) are kept and added to, not undone.
class MoveBy : public ActionInterval {
public:
    // Autoreleased. `duration` in seconds, `delta` in the target's parent space.
    static MoveBy* create(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    // Moves by the opposite offset.
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, const Vec2& delta);

private:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_end;
    // Where this action last put the target.
    Vec2 m_previous;
};

} // namespace engine

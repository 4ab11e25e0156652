#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Hops to an absolute point: a JumpBy whose offset is taken when the action starts.
class JumpTo : public JumpBy {
public:
    // Autoreleased.
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    // An absolute goal has no reverse: null.
    JumpBy* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    JumpTo(float duration, const Vec2& position, float height, int jumps);

private:
    Vec2 m_position;
};

} // namespace engine

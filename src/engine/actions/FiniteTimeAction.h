#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    // A negative length counts as 0: it would hand back more time than a step gave.
    void setDuration(float seconds) { m_duration = seconds > 0.f ? seconds : 0.f; }

    FiniteTimeAction* clone() const override = 0;
    // The action played backwards, as a fresh not started action (autoreleased); null where
    // that has no meaning, as for actions towards an absolute value.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    FiniteTimeAction() = default;
    explicit FiniteTimeAction(float duration) : m_duration(duration > 0.f ? duration : 0.f) {}

    float m_duration = 0.f;
};

} // namespace engine

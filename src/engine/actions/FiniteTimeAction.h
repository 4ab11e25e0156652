#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }

    FiniteTimeAction* clone() const override = 0;
    // The action played backwards, as a fresh not started action (autoreleased); null where
    // that has no meaning, as for actions towards an absolute value.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    FiniteTimeAction() = default;
    explicit FiniteTimeAction(float duration) : m_duration(duration) {}

    float m_duration = 0.f;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Winds up with a growing oscillation around the start before leaving it.
class EaseElasticIn : public ActionEase {
public:
    // Autoreleased; null when `action` is null. `period`: length of one swing in units of
    // the action's progress (0.3 by default); a period <= 0 means the default.
    static EaseElasticIn* create(FiniteTimeAction* action, float period = easing::kElasticPeriod);

    EaseElasticIn* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;
    float getPeriod() const { return m_period; }

protected:
    EaseElasticIn(FiniteTimeAction* action, float period);

private:
    float m_period;
};

} // namespace engine

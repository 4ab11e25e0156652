#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Springs past the target and oscillates around it, settling on it at the end.
class EaseElasticOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null. `period`: length of one swing in units of
    // the action's progress (0.3 by default); a period <= 0 means the default.
    static EaseElasticOut* create(FiniteTimeAction* action, float period = easing::kElasticPeriod);

    EaseElasticOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;
    float getPeriod() const { return m_period; }

protected:
    EaseElasticOut(FiniteTimeAction* action, float period);

private:
    float m_period;
};

} // namespace engine

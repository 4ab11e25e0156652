#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Starts slowly and speeds up: progress t^rate (rate > 1 for a slow start).
class EaseIn : public ActionEase {
public:
    // Autoreleased; null when `action` is null. A rate <= 0 gives linear progress.
    static EaseIn* create(FiniteTimeAction* action, float rate);

    EaseIn* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;
    float getRate() const { return m_rate; }

protected:
    EaseIn(FiniteTimeAction* action, float rate);

private:
    float m_rate;
};

} // namespace engine

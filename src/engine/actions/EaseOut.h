#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Starts fast and slows down: progress t^(1/rate) (rate > 1 for a slow end).
class EaseOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null. A rate <= 0 gives linear progress.
    static EaseOut* create(FiniteTimeAction* action, float rate);

    EaseOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    ActionEase* reverse() const override;
    void update(float t) override;
    float getRate() const { return m_rate; }

protected:
    EaseOut(FiniteTimeAction* action, float rate);

private:
    float m_rate;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine {

// Slow at both ends: the rate curve over the first half, mirrored over the second.
class EaseInOut : public ActionEase {
public:
    // Autoreleased; null when `action` is null. A rate <= 0 gives linear progress.
    static EaseInOut* create(FiniteTimeAction* action, float rate);

    EaseInOut* clone() const override;
    // The mirrored easing on the reversed inner action; null when that has no reverse.
    EaseInOut* reverse() const override;
    void update(float t) override;
    float getRate() const { return m_rate; }

protected:
    EaseInOut(FiniteTimeAction* action, float rate);

private:
    float m_rate;
};

} // namespace engine
